/*
 * Reads SVG into a tree of SvgElement and writes such a tree back as plain SVG, with skins chosen,
 * palette names replaced and cel shading drawn out as layered copies. readSvg builds the tree,
 * collectDefinitions indexes the <defs> by id, and plainSvg runs a MarkupWriter over one element.
 * While writing, the writer follows each local reference and gathers the definitions that were
 * needed, so they can be put in front only once the body is done.
 */
#include "bake/svg/Markup.h"

#include "bake/core/BakeError.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <set>
#include <utility>

namespace bake {

namespace {

constexpr float kHighlightWidth = 2.6f;

std::string fromXml(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Copies a node and, by recursion, its children, so nothing points into the libxml tree
// afterwards. Names come without a declared namespace prefix, so xlink:href arrives as href. Only
// elements and non-blank text are kept; comments and indentation drop out.
SvgElement readElement(const xmlNode& node) {
    SvgElement element{fromXml(node.name)};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
        element.attributes[fromXml(attribute->name)] = attribute->children ? fromXml(attribute->children->content) : "";
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(readElement(*child));
        else if (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child))
            element.children.push_back({.text = fromXml(child->content)});
    }
    return element;
}

class MarkupWriter {
public:
    MarkupWriter(const SvgDefinitions& definitions, int skin, const Palette& palette, const std::string& idPrefix)
        : definitions_(definitions), skin_(std::to_string(skin)), palette_(palette), idPrefix_(idPrefix) {}

    // Picks the way to write an element. Text goes out untouched, which lets writeCelShaded pass
    // finished markup along as a text child.
    std::string write(SvgElement element) {
        if (element.tag.empty())
            return element.text;
        // Without a skins attribute the fallback is the current skin itself, so the element is
        // shown in each skin. The value is searched as text: "23" keeps the element for skins 2
        // and 3 and drops it for skin 1.
        if (element.attribute("skins", skin_).find(skin_) == std::string::npos)
            return {};
        const std::string kind = element.attribute("class");
        // Flat overrides a stroke the element has, while line only fills in what is absent,
        // because insert leaves existing attributes alone.
        if (kind == "flat")
            element.attributes["stroke"] = "none";
        else if (kind == "line")
            element.attributes.insert({{"fill", "none"}, {"stroke-width", "1.5"}});
        return element.attributes.contains("cel") ? writeCelShaded(std::move(element)) : writePlain(element);
    }

    std::string usedDefinitions() const { return "<defs>" + usedMarkup_ + "</defs>"; }

private:
    std::string writeChildren(const std::vector<SvgElement>& children) {
        std::string markup;
        for (const SvgElement& child : children)
            markup += write(child);
        return markup;
    }

    std::string writePlain(const SvgElement& element) {
        std::string markup = "<" + element.tag;
        for (const auto& [name, value] : element.attributes)
            markup += fmt::format(R"( {}="{}")", name, attributeValue(name, value));
        return markup + ">" + writeChildren(element.children) + "</" + element.tag + ">";
    }

    // Ids and the references to them get the same prefix, so they still match. In "url(#a)", 7
    // characters long, the id starts at 5 and has 7 - 6 = 1 character. Other values only have
    // their palette names replaced.
    std::string attributeValue(const std::string& name, const std::string& value) {
        if (name == "id")
            return idPrefix_ + value;
        if (name == "href" && value.starts_with('#'))
            return "#" + refer(value.substr(1));
        if (value.starts_with("url(#"))
            return "url(#" + refer(value.substr(5, value.size() - 6)) + ")";
        return palette_.fill(value);
    }

    // Gives the id to write in a reference and, at its first use, writes the definition too.
    // Emblems and figures keep their ids, since they are defined elsewhere.
    std::string refer(const std::string& id) {
        if (id.starts_with(kEmblemPrefix) || id.starts_with(kFigurePrefix))
            return id;
        const auto definition = definitions_.find(id);
        if (definition == definitions_.end())
            throw std::runtime_error("#" + id + " is not among the <defs>");
        // The id is marked before its definition is written, so definitions that refer to each
        // other in a circle don't recurse forever. Those met on the way are appended first and so
        // stand ahead of the one that needs them.
        if (used_.insert(id).second) {
            const std::string markup = write(definition->second);
            usedMarkup_ += markup;
        }
        return idPrefix_ + id;
    }

    // The shape in its shadow tone; over it the same shape shifted towards the light, with a bright rim; then its
    // children, cut to the shape; then the outline.
    std::string writeCelShaded(SvgElement shape) {
        const float depth = std::stof(shape.attribute("cel"));
        const std::string color = shape.attribute("fill");
        // The children are taken out so that the copies of the shape below are bare outlines; they
        // are drawn once, as details.
        const std::vector<SvgElement> details = std::exchange(shape.children, {});
        SvgElement group{"g"};
        // These move to the group around all copies. The id then appears once, the copies are free
        // to use a transform of their own, and the final outline inherits the stroke. This must
        // come before the first copy.
        for (const char* name : {"id", "transform", "opacity", "stroke", "stroke-width"})
            if (auto attribute = shape.attributes.extract(name))
                group.attributes.insert(std::move(attribute));

        // Draws the shape with another fill, moved right and up for a positive distance: 10 gives
        // translate(10 -7). It calls writePlain because the shape still has its cel attribute,
        // which would send write back here.
        const auto copy = [&](const std::string& fill, float towardsLight) {
            shape.attributes["fill"] = fill;
            shape.attributes["transform"] = fmt::format("translate({} {})", towardsLight, -0.7f * towardsLight);
            return writePlain(shape);
        };
        // Shows the content only inside the shape, moved by the given distance. The counter gives
        // each clip path of this writer its own id.
        const auto clipped = [&](float towardsLight, const std::string& content) {
            return fmt::format(R"svg(<clipPath id="{0}cel{1}">{2}</clipPath><g clip-path="url(#{0}cel{1})">{3}</g>)svg",
                               idPrefix_, ++clipCount_, copy("#000", towardsLight), content);
        };
        std::string tones = copy(depth > 0 ? palette_.toned(color, "dark") : color, 0);
        // The lit part is the shape moved by the depth. It is filled with the light tone, then
        // covered by the plain colour moved the other way, which leaves a bright rim. Depth 4
        // moves the cover by 2.6 + 0.6 = 3.2; at depth 2 the sum of 2.9 is capped at 2. A depth of
        // zero or less leaves one flat colour.
        if (depth > 0) {
            const std::string lit = copy(palette_.toned(color, "light"), 0) +
                                    copy(color, -std::min(kHighlightWidth + 0.15f * depth, depth));
            tones += clipped(depth, lit);
        }
        // Stroke none keeps the tones from inheriting the group's outline, which is drawn last,
        // over the details.
        const std::string inside = clipped(0, R"(<g stroke="none">)" + tones + writeDetails(details) + "</g>");
        group.children.push_back({.text = inside + copy("none", 0)});
        return writePlain(group);
    }

    // Inside a shaded shape only lines are inked.
    std::string writeDetails(std::vector<SvgElement> details) {
        // The details stand in a group without stroke, so a line with none of its own would not
        // show. A stroke already given is kept.
        for (SvgElement& detail : details)
            if (detail.attribute("class") == "line" || detail.attributes.contains("stroke-width"))
                detail.attributes.insert({"stroke", "#1b1426"});
        return writeChildren(details);
    }

    const SvgDefinitions& definitions_;
    std::string skin_;
    const Palette& palette_;
    const std::string& idPrefix_;
    std::set<std::string> used_;
    std::string usedMarkup_;
    int clipCount_ = 0;
};

} // namespace

std::string SvgElement::attribute(const std::string& name, const std::string& fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

SvgElement readSvg(const fs::path& file) {
    [[maybe_unused]] static const bool isReady = (xmlInitParser(), true); // once, whichever thread is first
    const std::string source = readFile(file);
    // The tree is freed on each way out, also when an exception is thrown.
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        xmlReadMemory(source.data(), static_cast<int>(source.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        throw BakeError(file, error ? fmt::format("line {}: {}", error->line, error->message) : "not SVG");
    }
    return readElement(*xmlDocGetRootElement(document.get()));
}

// Definitions from several files can share one map; a later one with the same id replaces the
// earlier.
void collectDefinitions(const SvgElement& root, SvgDefinitions& definitions) {
    for (const SvgElement& element : root.children)
        if (element.tag == "defs")
            for (const SvgElement& definition : element.children)
                definitions[definition.attribute("id")] = definition;
}

std::string plainSvg(const SvgElement& element, const SvgDefinitions& definitions, const Palette& palette, int skin,
                     const std::string& idPrefix) {
    MarkupWriter writer(definitions, skin, palette, idPrefix);
    // The body has to be written first, because writing it is what collects the definitions.
    const std::string body = writer.write(element);
    return writer.usedDefinitions() + body;
}

} // namespace bake
