/*
 * Lets a script look at the game and check what it finds. The reporting commands add JSON to the
 * reply, while the "expect-" commands add nothing and throw a Failure that tells the actual state.
 * Nodes are read from the Session's roots, and "tree" writes paths in the form that
 * Session::find() takes, so its output can be fed back to "tap" or "expect-text". Several checks
 * compare JSON texts rather than values, so both sides have to be built by the same helpers.
 */
#include "playtest/Script.h"

#include "engine/core/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/text/Typesetter.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Label.h"
#include "platform/FileAnalytics.h"
#include "ui/LayerManager.h"

#include <cmath>
#include <fstream>

namespace playtest {

using namespace engine;

namespace {

// Gives an empty string for a node of another type, which describeChildren() takes as having
// nothing to say.
std::string textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->text();
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node))
        return label->text();
    const auto* button = dynamic_cast<const Button*>(&node);
    return button ? button->title() : "";
}

// How a text came to fit: "scale" is the share of its style's font size that is drawn, after shrinking into its area
// or its widest; "lines" is how many lines it was set in; a button's "textWidth" is its title's on one line.
void describeFit(const Node& node, JsonObject& entry) {
    // Divides the set height by a line height of 1.18 font sizes: a height of 70.8 at size 20 is
    // 70.8 / 23.6, so 3 lines. The lower bound of 1 keeps a tiny font size from dividing by zero.
    const auto lineCount = [](const typesetter::Setting& setting) {
        return std::lround(setting.size.height / std::max(1.0f, setting.fontSize * 1.18f));
    };
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) {
        const typesetter::Setting setting = typesetter::measure(label->text(), label->style());
        const float widthFit = label->size().width / std::max(1.0f, setting.size.width);
        // Two shrinkings multiply here: the typesetter's smaller font and the label's width
        // against the measured one. A style of size 30 set at 24, in a label 200 wide for a text
        // measured at 250, gives 0.8 * 24 / 30 = 0.64.
        entry.add("scale", number(widthFit * setting.fontSize / std::max(1.0f, label->style().size)))
            .add("lines", std::to_string(lineCount(setting)));
    } else if (const auto* button = dynamic_cast<const Button*>(&node); button && !button->title().empty()) {
        entry.add("textWidth", number(typesetter::measure(button->title(), button->titleStyle()).size.width));
    }
}

// Walks up to the root, since a disabled widget disables everything below it. Nodes that are not
// widgets have no say, and the null above the root ends the walk as enabled.
bool isEnabled(const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    return !node || ((!widget || widget->isEnabled()) && isEnabled(node->parent()));
}

// A name that an earlier sibling has too would lead to that sibling, so such a node goes by its number.
void describeChildren(const Node& parent, const std::string& prefix, std::vector<std::string>& nodes) {
    for (size_t i = 0; i < parent.children().size(); ++i) {
        const Node& node = *parent.children()[i];
        // A hidden node takes its whole subtree out of the list, but it still uses up its index,
        // so "@2" counts hidden siblings just as Session::find() does.
        if (!node.isVisible())
            continue;
        const bool goesByName = !node.name().empty() && parent.child(node.name()) == &node;
        const std::string path = prefix + (goesByName ? node.name() : "@" + std::to_string(i)), text = textOf(node);
        // A node with neither name nor text gets no entry of its own. Its children are still
        // visited, with its number in their path, such as "@0/title".
        if (const Rect box = node.worldBounds(); !node.name().empty() || !text.empty()) {
            JsonObject entry;
            entry.add("path", jsonString(path))
                .add("text", jsonString(text))
                .add("box", listOf(std::array{box.x, box.y, box.width, box.height}, number))
                .add("enabled", isEnabled(&node) ? "true" : "false");
            describeFit(node, entry);
            nodes.push_back(entry.text());
        }
        describeChildren(node, path + "/", nodes);
    }
}

void tree(Session& session, Arguments& /*arguments*/, JsonObject& reply) {
    std::vector<std::string> nodes;
    // The roots themselves are not listed; paths begin at their children, where Session::find()
    // starts too.
    for (const Node* root : session.roots())
        describeChildren(*root, "", nodes);
    reply.add("nodes", listOf(nodes));
}

std::string stackJson() {
    return listOf(layers().stack(), [](const BaseLayer* screen) { return jsonString(screen->getSceneName()); });
}

// The failure tells only the actual value, as the script's line already holds the expected one.
void expectEqual(const std::string& actual, const std::string& expected) {
    if (actual != expected)
        throw Failure("it is " + actual);
}

void expectStack(Session& /*session*/, Arguments& arguments, JsonObject& /*reply*/) {
    std::vector<std::string> names;
    // Quoted like the names in stackJson(), so that the two lists match as text. With no words the
    // stack has to be empty.
    while (!arguments.isAtEnd())
        names.push_back(jsonString(arguments.word()));
    expectEqual(stackJson(), listOf(names));
}

const Node& existing(const Session& session, const std::string& path) {
    const Node* node = session.find(path);
    if (!node)
        throw Failure("there is no " + path + " on " + session.topScene());
    return *node;
}

void expectText(Session& session, Arguments& arguments, JsonObject& /*reply*/) {
    const std::string text = textOf(existing(session, arguments.word()));
    // A piece of the text is enough, and it may contain spaces. With nothing after the path, the
    // check passes for whatever text the node has.
    if (text.find(arguments.rest()) == text.npos)
        throw Failure("it says " + text);
}

void expectState(Session& session, Arguments& arguments, JsonObject& /*reply*/) {
    const Node* node = session.find(arguments.word());
    // A node that does not exist counts as "hidden", so a script can check that something has gone
    // without a Failure from the lookup.
    expectEqual(!node || !node->isShown() ? "hidden" : isEnabled(node) ? "enabled" : "disabled", arguments.word());
}

// Each further word is a piece of the event's line, such as "is_win":"true".
void expectEvent(Session& /*session*/, Arguments& arguments, JsonObject& /*reply*/) {
    // The name is put in as a key with its quoted value, so "win" does not match an event called
    // "window".
    std::vector<std::string> pieces{"\"event\":" + jsonString(arguments.word())};
    while (!arguments.isAtEnd())
        pieces.push_back(arguments.word());
    // Reads the log from its start, so an event from earlier in the run counts as well. All pieces
    // must be in one line, in whatever order; a log that cannot be opened has no lines and ends in
    // the Failure.
    std::ifstream log(files::writableDirectory() + platform::FileAnalytics::kFileName);
    for (std::string line; std::getline(log, line);)
        if (std::ranges::all_of(pieces, [&](const std::string& piece) { return line.find(piece) != line.npos; }))
            return;
    throw Failure("no such event was logged");
}

std::string missingJson() {
    return listOf(missingAssets(), jsonString);
}

} // namespace

// "expect-no-missing" compares with the text of an empty list, so its failure names the missing
// assets.
Commands inspectionCommands() {
    return {{"stack", [](Session&, Arguments&, JsonObject& reply) { reply.add("stack", stackJson()); }},
            {"missing", [](Session&, Arguments&, JsonObject& reply) { reply.add("missing", missingJson()); }},
            {"shot", [](Session& session, Arguments& arguments, JsonObject&) { session.shot(arguments.rest()); }},
            {"expect-no-missing", [](Session&, Arguments&, JsonObject&) { expectEqual(missingJson(), "[]"); }},
            {"tree", tree},
            {"expect-stack", expectStack},
            {"expect-text", expectText},
            {"expect-state", expectState},
            {"expect-event", expectEvent}};
}

} // namespace playtest
