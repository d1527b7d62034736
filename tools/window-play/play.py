"""Plays a new player's first battles in a real window, from its pixels alone, with a newcomer's reactions.

    play.py --display :N --buffer FILE --out FOLDER [--battles N] [--minutes M] [--pace S]

Decisions live here; what the picture shows is read by see.py, and keys and clicks go through hands.py.
"""

import argparse
import os
import random
import signal
import sys
import time

import numpy as np

import see
from hands import Hands
from screen import Screen, save_png

LOOK_EVERY = 0.2  # a few looks a second
SHOT_EVERY = 4.0
SWING_REACH = 180  # points in front of the hero within which he swings
TURN_SLACK = 50  # a foe this close counts as in front, whichever way he faces
LESSON_KEYS = ["s", "d", "a", "1", "w"]  # the tutorial asks for attack, dash, jump, skill, special, in this order


class Log:
    def __init__(self, out):
        self.out = out
        self.started = time.monotonic()
        self.shots = 0
        self.file = open(os.path.join(out, "log.txt"), "w")

    def __call__(self, text, loud=False):
        line = f"{time.monotonic() - self.started:7.2f} {text}"
        self.file.write(line + "\n")
        self.file.flush()
        if loud:
            print(text, flush=True)

    def shot(self, rgb, name):
        self.shots += 1
        path = os.path.join(self.out, f"{self.shots:04d}-{name}.png")
        save_png(rgb, path)
        self(f"shot {path}")
        return path


class Battle:
    """One battle, from the first picture with the battle HUD to the last."""

    def __init__(self, number, log, hands, seen_at, pace):
        self.number = number
        self.pace = pace  # the least time between two presses of attack
        self.log = log
        self.hands = hands
        self.started = seen_at
        self.last_seen = seen_at
        self.full_bar = None
        self.hp = 1.0
        self.lesson = 0
        self.arrow_since = None
        self.lesson_presses = 0
        self.next_trick = seen_at + random.uniform(3, 6)
        self.trick = 0
        self.facing = 1
        self.last_shot = 0
        self.last_turn = 0
        self.jumped_at = None
        self.hero = None
        self.hero_seen = 0
        self.hp_before = 1.0

    def read_hp(self, rgb):
        bar = see.hp_bar_extent(rgb)
        if bar is None:
            if see.hud_bar_frame(rgb):
                self.hp = 0.0  # an empty bar; without its frame, something hides it and the last reading stands
            return
        if self.full_bar is None or bar[1] - bar[0] > self.full_bar[1] - self.full_bar[0]:
            # Every battle starts at full hp, so the longest fill seen is the whole bar.
            self.full_bar = bar if self.full_bar is None else (self.full_bar[0], bar[1])
        self.hp = (bar[1] - self.full_bar[0] + 1) / (self.full_bar[1] - self.full_bar[0] + 1)

    def step(self, rgb, seen_at):
        self.last_seen = seen_at
        self.last_picture = rgb
        self.read_hp(rgb)
        if seen_at - self.last_shot > SHOT_EVERY:
            self.last_shot = seen_at
            self.log.shot(rgb, f"battle{self.number}")
        if self.tutorial_lesson(rgb, seen_at):
            return
        self.fight(rgb, seen_at)

    def tutorial_lesson(self, rgb, seen_at):
        """The tutorial stops the battle with an arrow on the button it teaches until that button is pressed."""
        found = see.arrow(rgb)
        if not found:
            if self.arrow_since is not None and self.lesson_presses:
                self.log(f"lesson {self.lesson} ({LESSON_KEYS[self.lesson]}) learnt")
                self.lesson = min(self.lesson + 1, len(LESSON_KEYS) - 1)
            self.arrow_since = None
            self.lesson_presses = 0
            return False
        if self.arrow_since is None:
            self.arrow_since = seen_at
            self.hands.release_all(seen_at)
            self.log(f"arrow at {found[0]}, lesson {self.lesson}")
        # Read the notice first; then press, again now and then if nothing happens, moving on to the next lesson's key
        # if this one is not wanted.
        if seen_at - self.arrow_since > 0.8:
            if self.hands.tap(LESSON_KEYS[self.lesson], seen_at, every=1.2):
                self.lesson_presses += 1
                if self.lesson_presses > 3:
                    self.lesson = (self.lesson + 1) % len(LESSON_KEYS)
                    self.lesson_presses = 1
        return True

    def walk(self, side, seen_at):
        want, other = ("Right", "Left") if side > 0 else ("Left", "Right")
        self.hands.release(other, seen_at)
        self.hands.hold(want, seen_at)
        self.facing = side

    def swing(self, seen_at):
        self.hands.tap("s", seen_at, every=self.pace)

    def stand(self, seen_at):
        self.hands.release("Left", seen_at)
        self.hands.release("Right", seen_at)

    def fight(self, rgb, seen_at):
        hero = see.hero(rgb)
        if hero is not None:
            self.hero, self.hero_seen = hero, seen_at
        elif self.hero is not None and seen_at - self.hero_seen < 1.5:
            hero = self.hero  # he flashes red when hit, and his hair with him
        else:
            self.stand(seen_at)
            return
        hurt = self.hp < self.hp_before - 0.02
        self.hp_before = self.hp
        if hero.facing:
            self.facing = hero.facing
        foes = see.foes(rgb, hero)
        on_him = see.foe_on_hero(rgb, hero)
        nearest = None
        if foes:
            nearest = min(foes, key=lambda foe: gap(hero, foe))
        if self.jumped_at and seen_at - self.jumped_at < 0.8:
            self.swing(seen_at)
            return
        self.jumped_at = None
        if nearest is None and not on_him:
            if hurt:
                # Hit by something unseen: turn round and swing, as anyone would.
                self.stand(seen_at)
                self.hands.tap("Left" if self.facing > 0 else "Right", seen_at, every=0.6, length=0.25)
                self.facing = -self.facing
                self.swing(seen_at)
                return
            self.walk(1, seen_at)  # nothing in sight: on to the right, where "GO" points
            return
        distance = 0 if on_him or nearest is None else gap(hero, nearest)
        side = 0 if nearest is None else (1 if nearest.x > hero.x else -1)
        if seen_at > self.next_trick and distance < 300:
            self.use_trick(seen_at)
            return
        if side and side != self.facing and abs(nearest.x - hero.x) > TURN_SLACK and not on_him:
            if seen_at - self.last_turn > 0.6:
                # A short press of the arrow turns him, and walks him a little.
                self.stand(seen_at)
                key = "Right" if side > 0 else "Left"
                self.hands.tap(key, seen_at, every=0.6, length=0.25)
                self.last_turn = seen_at
                self.facing = side
            return
        if distance <= SWING_REACH:
            self.stand(seen_at)
            self.swing(seen_at)
        else:
            self.walk(side, seen_at)

    def use_trick(self, seen_at):
        """Every few seconds, what the tutorial taught: the dash, a jump and attack, skill 1, the special."""
        self.stand(seen_at)
        kind = ["d", "a", "1", "w"][self.trick % 4]
        self.trick += 1
        self.hands.tap(kind, seen_at, every=0.5)
        if kind == "a":
            self.jumped_at = seen_at
        self.log(f"trick {kind}")
        self.next_trick = seen_at + random.uniform(3, 6)


def name_of(which):
    return ["tutorial", "zone 1 stage 1", "zone 1 stage 2", "zone 1 stage 3"][which - 1] if which <= 4 else f"battle {which}"


def gap(hero, foe):
    """How far the foe's nearest edge is from the hero's middle; 0 if he stands within it."""
    if foe.left <= hero.x <= foe.right:
        return 0
    return min(abs(foe.left - hero.x), abs(foe.right - hero.x))


class Player:
    def __init__(self, args):
        self.args = args
        self.log = Log(args.out)
        self.screen = Screen(args.buffer)
        self.hands = Hands(args.display, log=self.log)
        self.battle = None
        self.battles = []  # (number, won, hp, seconds, shot)
        self.last_shot = 0
        self.last_click = 0
        self.idle_since = None
        self.menus = Menus(self)

    def run(self):
        deadline = time.monotonic() + self.args.minutes * 60
        while time.monotonic() < deadline and len([b for b in self.battles if b[1]]) < self.args.battles:
            if len(self.battles) - sum(1 for b in self.battles if b[1]) >= self.args.tries:
                self.log(f"{self.args.tries} battles lost: giving up", loud=True)
                break
            rgb, seen_at = self.screen.grab()
            self.look(rgb, seen_at)
            self.hands.pump(seen_at + LOOK_EVERY)
        self.hands.settle()
        rgb, _ = self.screen.grab()
        self.log.shot(rgb, "last")
        return self.battles

    def look(self, rgb, seen_at):
        if see.is_battle(rgb) and (self.battle is not None or self.full_hp(rgb)):
            if self.battle is None:
                self.battle = Battle(len(self.battles) + 1, self.log, self.hands, seen_at, self.args.pace)
                self.log(f"battle {self.battle.number} begins", loud=False)
            self.battle.step(rgb, seen_at)
            return
        if self.battle is not None:
            # Give a moment: a flash or a banner may hide the HUD without the battle ending.
            if seen_at - self.battle.last_seen < 1.0:
                return
            self.hands.release_all(seen_at)
            self.end_battle(rgb, seen_at)
        self.menus.step(rgb, seen_at)

    def full_hp(self, rgb):
        """A battle begins with a full bar; after a fall it shows on, undimmed and empty, under its banner."""
        bar = see.hp_bar_extent(rgb)
        return bar is not None and bar[1] - bar[0] > 250 * see.scale(rgb)

    def end_battle(self, rgb, seen_at):
        battle = self.battle
        self.battle = None
        won = battle.hp > 0  # a fall empties the bar; a victory's banner shows over a bar that still has some
        seconds = battle.last_seen - battle.started
        # The battle's last picture shows its banner over the hp bar; the next shows what came after.
        shot = self.log.shot(battle.last_picture, f"battle{battle.number}-{'won' if won else 'lost'}")
        self.log.shot(rgb, f"battle{battle.number}-after")
        which = sum(1 for b in self.battles if b[1]) + 1  # the how-manieth battle to win, counting tries again as one
        self.battles.append((which, won, battle.hp, seconds, shot))
        self.log(f"{name_of(which)}: {'won' if won else 'LOST'}, hp left {battle.hp:.0%}, {seconds:.0f} s, {shot}", loud=True)


class Menus:
    """Everything outside battle: the start screen, panels, the guided tour, the result and the stage map."""

    def __init__(self, player):
        self.player = player
        self.log = player.log
        self.hands = player.hands
        self.busy_until = 0
        self.last_picture = None
        self.still_since = None
        self.unsettled_since = None
        self.last_shot = 0

    def track_arrow(self, found, seen_at):
        """The guide's arrow bobs away from its target and back, so the tip that came nearest is where it rests."""
        if not found:
            self.pointing = None
            return
        (x, y), direction, length = found
        dx, dy = direction
        tip = (x + dx * length / 2, y + dy * length / 2)
        if self.pointing and self.pointing["direction"] == direction:
            rest = self.pointing["tip"]
            across = abs((tip[0] - rest[0]) * dy) + abs((tip[1] - rest[1]) * dx)
            along = (tip[0] - rest[0]) * dx + (tip[1] - rest[1]) * dy
            if across < 30 and abs(along) < 90:
                if along > 0:
                    self.pointing["tip"] = tip
                return
        self.pointing = {"direction": direction, "tip": tip, "seen": seen_at, "tries": 0}

    def follow_arrow(self, seen_at):
        """Clicks beyond the arrow's resting tip, at a distance one learns by trying: nearest first."""
        if seen_at - self.pointing["seen"] < 1.5:
            return  # watch it bob before clicking
        dx, dy = self.pointing["direction"]
        reach = [55, 95, 135, 175, 35][self.pointing["tries"] % 5] * self.scale
        self.pointing["tries"] += 1
        x, y = self.pointing["tip"]
        self.click(int(x + dx * reach), int(y + dy * reach), seen_at, f"{reach:.0f} beyond the arrow's tip at {x:.0f},{y:.0f}")

    def is_defeat(self, rgb):
        """A fall dims the battle under a panel: one offers to rise again (with a cross to refuse), the next asks whether
        to try again with a red "no" and a green "yes"."""
        if see.brightness(rgb) >= 60:
            return False
        return bool(see.close_button(rgb)) or (bool(see.wide_buttons(rgb, "green")) and bool(see.wide_buttons(rgb, "red")))

    def click(self, x, y, seen_at, why):
        self.log(f"click {x},{y}: {why}")
        self.busy_until = self.hands.click(x, y, seen_at) + 1.2

    def step(self, rgb, seen_at):
        self.track_arrow(see.arrow(rgb), seen_at)
        if seen_at < self.busy_until:
            return
        small = rgb[::8, ::8].astype(np.int16)
        moving = self.last_picture is not None and np.abs(small - self.last_picture).mean() > 2
        self.last_picture = small
        if moving:
            self.still_since = None
        elif self.still_since is None:
            self.still_since = seen_at
        if self.still_since is None or seen_at - self.still_since < 0.5:
            # Let it settle, and read it; a screen that never does (a title that blinks) is read after a while.
            self.unsettled_since = self.unsettled_since or seen_at
            if seen_at - self.unsettled_since < 5:
                return
        self.unsettled_since = None
        if seen_at - self.last_shot > SHOT_EVERY:
            self.last_shot = seen_at
            self.log.shot(rgb, "menu")
        height, width, _ = rgb.shape
        self.scale = see.scale(rgb)
        if self.pointing:
            self.follow_arrow(seen_at)
            return
        close = see.close_button(rgb)
        if close:
            # Also refuses to rise again after a fall: the battle counts as lost, and is tried again from the start.
            self.click(*close, seen_at, "close the panel")
            return
        if self.is_defeat(rgb):
            yes = see.wide_buttons(rgb, "green")[0]
            self.click(*yes, seen_at, "try again")
            return
        green = see.wide_buttons(rgb, "green")
        if green:
            self.click(*green[0], seen_at, "the green button")
            return
        # Nothing known: tap the middle, as one does on a start screen.
        self.click(width // 2, int(height * 0.6), seen_at, "the middle")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--display", required=True)
    parser.add_argument("--buffer", required=True, help="the virtual screen's frame buffer file")
    parser.add_argument("--out", required=True)
    parser.add_argument("--battles", type=int, default=4, help="stop after this many battles won")
    parser.add_argument("--minutes", type=float, default=15)
    parser.add_argument("--tries", type=int, default=4, help="give up after losing this many battles")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--pace", type=float, default=0.33, help="the least seconds between two presses of attack")
    args = parser.parse_args()
    random.seed(args.seed)
    os.makedirs(args.out, exist_ok=True)
    battles = Player(args).run()
    print("summary:")
    for which, won, hp, seconds, shot in battles:
        print(f"  {name_of(which)}: {'won' if won else 'LOST'}, hp left {hp:.0%}, {seconds:.0f} s  {shot}")
    lost = [b for b in battles if not b[1]]
    return 1 if lost or len(battles) - len(lost) < args.battles else 0


if __name__ == "__main__":
    # Ctrl-C ends the player at once, as it does any command; scripts/window-play, which gets it too, says so.
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    sys.exit(main())
