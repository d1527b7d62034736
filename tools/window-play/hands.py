"""The hands: keys and the mouse, through xdotool, on a schedule. Nothing happens at once: every action is booked for a
moment at least a reaction time after the picture that prompted it, and every press is held for a human length."""

import heapq
import itertools
import random
import subprocess
import time


class Hands:
    def __init__(self, display, reaction=(0.25, 0.4), press=(0.1, 0.3), log=None):
        self.env = {"DISPLAY": display}
        self.reaction = reaction
        self.press = press
        self.queue = []
        self.order = itertools.count()
        self.held = set()
        self.last_tap = {}
        self.free_at = {}  # when the last booked release of each key happens
        self.log = log

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=False)

    def _book(self, when, action, *args):
        heapq.heappush(self.queue, (when, next(self.order), action, args))

    def react(self, seen_at):
        """When a decision about a picture taken at seen_at can first be carried out."""
        return max(time.monotonic(), seen_at + random.uniform(*self.reaction))

    def tap(self, key, seen_at, every=0.33, length=None):
        """A press of a human length, no sooner than `every` seconds after the last press of that key."""
        if key in self.held:
            return False
        start = max(self.react(seen_at), self.free_at.get(key, 0) + 0.03)
        if start - self.last_tap.get(key, -9) < every:
            return False
        self.last_tap[key] = start
        length = length or random.uniform(*self.press)
        self._book(start, "keydown", key)
        self._book(start + length, "keyup", key)
        self.free_at[key] = start + length
        return True

    def hold(self, key, seen_at):
        if key not in self.held:
            self.held.add(key)
            when = max(self.react(seen_at), self.free_at.get(key, 0) + 0.03)
            self._book(when, "keydown", key)
            self.free_at[key] = when

    def release(self, key, seen_at):
        if key in self.held:
            self.held.discard(key)
            when = max(self.react(seen_at), self.free_at.get(key, 0) + 0.05)
            self._book(when, "keyup", key)
            self.free_at[key] = when

    def release_all(self, seen_at):
        for key in list(self.held):
            self.release(key, seen_at)

    def click(self, x, y, seen_at):
        when = self.react(seen_at)
        self._book(when, "mousemove", str(int(x)), str(int(y)))
        self._book(when + 0.05, "mousedown", "1")
        self._book(when + 0.05 + random.uniform(0.08, 0.15), "mouseup", "1")
        return when + 0.2

    def busy(self):
        return bool(self.queue)

    def pump(self, until):
        """Carries out what is due, sleeping until `until` or the next booking, whichever is first."""
        while True:
            now = time.monotonic()
            if self.queue and self.queue[0][0] <= now:
                _, _, action, args = heapq.heappop(self.queue)
                if self.log:
                    self.log(f"{action} {' '.join(args)}")
                self._xdotool(action, *args)
                continue
            if now >= until:
                return
            next_time = min(until, self.queue[0][0]) if self.queue else until
            time.sleep(max(0.0, next_time - now))

    def settle(self):
        """Lets everything booked happen and lets go of every key."""
        self.release_all(0)
        while self.queue:
            self.pump(self.queue[0][0])
