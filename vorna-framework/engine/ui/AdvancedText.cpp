/*
 * Turns link and picture tags into markup, then works on the vertices built from it.
 * `setOriginalText` calls `parse`, which records the pictures' positions and the links' vertex
 * ranges; `populateMesh` uses these records to move pictures to a child layer, box the links and
 * underline them, and `OnPointerClick` tests a click against the boxes. The records fit a mesh
 * that has four vertices for each UTF-16 unit of the markup, tags included. The word trie serves
 * both to mask words with stars and to find the symbols that `ImageFont` replaces.
 */
#include "vorna-framework/engine/ui/AdvancedText.h"

#include <fmt/format.h>

#include <regex>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-platform/render/Canvas.h"

namespace VornaEngine {
namespace {

int units(const std::string& text) { return static_cast<int>(StringUtils::toUtf16(text).size()); }

int byte(float channel) { return std::clamp(static_cast<int>(std::lround(channel * 255)), 0, 255); }

}  // namespace

DirtWordNode* DirtWordNode::operator[](char16_t c) const {
    const auto found = children.find(c);
    return found == children.end() ? nullptr : found->second.get();
}

DirtWordNode& DirtWordNode::AppendChild(char16_t c, bool canTerminate) {
    std::unique_ptr<DirtWordNode>& child = children[c];
    if (!child) {
        child = std::make_unique<DirtWordNode>();
        child->word = word + c;
        child->Character = c;
        child->CanTerminate = canTerminate;
    }
    return *child;
}

DirtWordNode& DirtWordTool::root() {
    static DirtWordNode words;
    return words;
}

void DirtWordTool::Initialize(const std::vector<std::string>& words) {
    for (std::string word : words) {
        while (!word.empty() && word.front() == '\r') word.erase(0, 1);
        while (!word.empty() && word.back() == '\r') word.pop_back();
        AddDirtWord(word, root());
    }
}

void DirtWordTool::AddDirtWord(const std::string& word, DirtWordNode& root) {
    const std::u16string chars = StringUtils::toUtf16(word);
    DirtWordNode* node = &root;
    for (size_t i = 0; i < chars.size(); ++i) node = &node->AppendChild(chars[i], i + 1 == chars.size());
    // Needed when a word is the beginning of one added before: after "abc", adding "ab" finds the
    // node of "b" already made without the flag. An empty word ends at the root, which must not
    // become a match.
    if (node != &root) node->CanTerminate = true;
}

bool DirtWordTool::HasDirtWord(const std::string& str) {
    std::vector<DirtWordMatch> match;
    ReplaceDirtWord(str, root(), match);
    return !match.empty();
}

std::string DirtWordTool::ReplaceDirtWord(const std::string& str) {
    std::vector<DirtWordMatch> match;
    return ReplaceDirtWord(str, root(), match);
}

std::string DirtWordTool::ReplaceDirtWord(const std::string& str, std::vector<DirtWordMatch>& match) {
    return ReplaceDirtWord(str, root(), match);
}

// Walks the trie from each starting unit and settles on the node it reaches. With the words "ab"
// and "abc", the text "xabd" copies "x", walks to "b", finds no child for "d" and, as "b" may end
// a word, records {1, "ab"} and returns "x**d".
std::string DirtWordTool::ReplaceDirtWord(const std::string& str, const DirtWordNode& root,
                                          std::vector<DirtWordMatch>& match) {
    match.clear();
    const std::u16string text = StringUtils::toUtf16(str);
    std::u16string out;
    const auto matched = [&](size_t start, const DirtWordNode& node) {
        match.push_back({static_cast<int>(start), node.word});
        // One star for each unit keeps the result as long as the text, so a match's index holds in
        // both.
        out.append(node.word.size(), u'*');
    };
    size_t j = 0;
    while (j < text.size()) {
        const DirtWordNode* node = root[text[j]];
        if (!node) {
            out += text[j++];
            continue;
        }
        size_t at = j + 1;
        while (!node->Terminated() && at < text.size() && (*node)[text[at]]) node = (*node)[text[at++]];
        if (node->Terminated() || node->CanTerminate) {
            matched(j, *node);
        } else {
            out += node->word;
        }
        j = at;
    }
    return StringUtils::toUtf8(out);
}

void ImageFont::setSymbolData(std::vector<SymbolData> data) {
    _data = std::move(data);
    needRebuild = true;
}

Ref<platform::Texture> ImageFont::texture() {
    if (!tex && !_data.empty() && _data.front().sprite) tex = _data.front().sprite->texture;
    return tex;
}

std::array<platform::Vec2, 4> ImageFont::CalcUV(const platform::Sprite& sprite) {
    const platform::Rect uv = sprite.uv();
    // Sorting the edges gives the same corner order for a sprite whose UV box has a negative width
    // or height.
    const float minX = std::min(uv.x, uv.right()), maxX = std::max(uv.x, uv.right());
    const float minY = std::min(uv.y, uv.bottom()), maxY = std::max(uv.y, uv.bottom());
    return {platform::Vec2{minX, maxY}, {maxX, maxY}, {maxX, minY}, {minX, minY}};
}

// Copies the source between the matches and puts markup in their place. A symbol's index counts a
// quad as one unit but size tags in full: with `imgSize` 0 and the symbol "[x]", the text
// "a[x]b[x]" gives the indices 1 and 3.
ReplacementInfo ImageFont::ReplaceText(const std::string& text, int imgSize) {
    if (needRebuild || !rootNode) {
        rootNode = std::make_unique<DirtWordNode>();
        for (const SymbolData& symbol : _data) DirtWordTool::AddDirtWord(symbol.value, *rootNode);
        needRebuild = false;
    }
    std::vector<DirtWordMatch> matches;
    DirtWordTool::ReplaceDirtWord(text, *rootNode, matches);

    const std::u16string source = StringUtils::toUtf16(text);
    ReplacementInfo info;
    info.OriginalText = text;
    std::string result;
    size_t start = 0;
    int after = 0;
    for (const DirtWordMatch& match : matches) {
        const auto symbol = std::find_if(_data.begin(), _data.end(), [&](const SymbolData& s) {
            return StringUtils::toUtf16(s.value) == match.word;
        });
        // `start` stays where it is, so the text of a symbol without a picture goes out with the
        // next piece.
        if (symbol == _data.end() || !symbol->sprite) continue;
        result += StringUtils::toUtf8(source.substr(start, match.Index - start));
        int extra = 0;
        if (imgSize != 0) {
            const std::string size = fmt::format("<size={}>", imgSize);
            extra = units(size);
            result += size;
        }
        const platform::Rect box = symbol->sprite->rect;
        const std::string quad = fmt::format("<quad width={:.2f}>", box.height > 0 ? box.width / box.height : 0);
        result += quad;
        info.ReplacedSpriteLength = units(quad);
        const int index = match.Index + after + extra - static_cast<int>(start);
        info.Symbols.push_back({CalcUV(*symbol->sprite), index});
        if (imgSize != 0) result += "</size>";
        // The 8 is the quad, counted as one, plus the seven units of "</size>". At size 20, "a[x]"
        // puts the quad at 1 + 9 = 10, and the text behind it goes on at 18.
        after = imgSize != 0 ? index + 8 : index + 1;
        start = match.Index + match.word.size();
    }
    result += StringUtils::toUtf8(source.substr(std::min(start, source.size())));
    info.ReplacedText = result;
    return info;
}

void AdvancedText::setOriginalText(const std::string& value) {
    if (value == m_OriginText) return;
    // `parse` only appends to these two lists, so the old records must go first.
    sti.clear();
    m_HrefInfos.clear();
    m_OriginText = s_OriginText = value;
    if (value.empty()) {
        text.clear();
    } else {
        parse();
    }
}

void AdvancedText::setLinkDefautColor(platform::Color color) {
    if (color == m_LinkDefautColor) return;
    m_LinkDefautColor = s_LinkDefautColor = color;
    // Emptying the stored text gets past the equality test in `setOriginalText`. The colour is
    // written into the markup, so the text has to be parsed again.
    const std::string source = std::exchange(m_OriginText, {});
    setOriginalText(source);
}

void AdvancedText::setImageFont(const Ref<ImageFont>& font) {
    if (!font || font == m_ImageFont) return;
    m_ImageFont = s_ImageFont = font;
    if (_im) _im->SetTexture(font->texture());
}

void AdvancedText::setUnderlineColor(platform::Color color) { m_UnderlineColor = s_UnderlineColor = color; }

void AdvancedText::refreshView() {
    setOriginalText(s_OriginText);
    if (s_ImageFont) setImageFont(s_ImageFont);
    setUnderlineColor(s_UnderlineColor);
    setLinkDefautColor(s_LinkDefautColor);
}

void Image2::draw(platform::Canvas& canvas) const {
    std::vector<platform::MeshVertex> triangles;
    const platform::Vec2 size =
        _texture ? platform::Vec2{float(_texture->width()), float(_texture->height())} : platform::Vec2{1, 1};
    for (const int index : _mesh.triangles) {
        const platform::gui::TextVertex& v = _mesh.vertices.at(index);
        // Turns UVs with v upward into texture pixels counted from the top: on a texture of 64 by
        // 32, (0.25, 0.75) becomes (16, 8).
        triangles.push_back({v.position, {v.uv.x * size.x, (1 - v.uv.y) * size.y}, v.color * color});
    }
    if (!triangles.empty()) canvas.drawTriangles(_texture.get(), triangles);
}

void AdvancedText::onStart() {
    const Ref<platform::SceneObject> own = sceneObject();
    const Ref<platform::SceneObject> layer = platform::SceneObject::create("Images", own);
    layer->notSaved = true;
    layer->layer = own->layer;
    layer->setSiblingIndex(0);
    const Ref<platform::gui::RectTransform> place = platform::gui::RectTransform::of(layer);
    place->setAnchors({0, 0}, {1, 1});
    place->setSizeDelta({0, 0});
    place->setAnchoredPosition({0, 0});
    _im = layer->addComponent<Image2>();
    // Keeps the picture layer from catching clicks that are meant for the label.
    _im->raycastTarget = false;
    if (m_ImageFont) _im->SetTexture(m_ImageFont->texture());
}

std::vector<platform::gui::TextVertex> AdvancedText::populateMesh() {
    if (!m_ImageFont && s_ImageFont) setImageFont(s_ImageFont);
    // The order of the steps matters: `underline` reads the boxes that `boxLinks` makes, and it
    // appends vertices, so it must come after the steps that compare their indices with the size
    // of the mesh.
    std::vector<platform::gui::TextVertex> mesh = buildMesh();
    if (m_ImageFont) placePictures(mesh);
    boxLinks(mesh);
    underline(mesh);
    return mesh;
}

void AdvancedText::placePictures(std::vector<platform::gui::TextVertex>& mesh) {
    Image2::Mesh pictures;
    const int count = static_cast<int>(mesh.size());
    const auto& symbols = m_ImageFont->symbolData();
    for (size_t i = 0; i < sti.size(); ++i) {
        const int s = sti[i].start_index;
        // Tags are stored in text order, so once one lies past the mesh, the later ones do too.
        // The pictures placed so far are still handed to the layer.
        if (4 * s + 3 >= count) {
            Ctrl::print("spritetag.endIndex >= toFill.currentVertCount");
            break;
        }
        for (const int corner : {0, 1, 2, 2, 3, 0}) pictures.triangles.push_back(4 * static_cast<int>(i) + corner);
        // Symbols are numbered from 1, so "007" is `symbols[6]`. "000" and numbers past the table
        // fall back to the first symbol, and an empty table gives zero UVs.
        int number = std::atoi(sti[i].sprite_name.c_str());
        if (number < 1 || number > static_cast<int>(symbols.size())) number = 1;
        const std::array<platform::Vec2, 4> uv = symbols.empty() || !symbols[number - 1].sprite
                                                     ? std::array<platform::Vec2, 4>{}
                                                     : ImageFont::CalcUV(*symbols[number - 1].sprite);
        for (int k = 0; k < 4; ++k) {
            platform::gui::TextVertex& glyph = mesh[4 * s + k];
            pictures.vertices.push_back({glyph.position - platform::Vec2{0, 0.1F * float(fontSize)}, uv[k], color});
            // Shrinks the glyph to a point, so that the text shows nothing where the picture goes.
            // This must follow the copy above, which needs the old position.
            glyph.position = {};
        }
    }
    if (_im) _im->SetContent(std::move(pictures));
}

// A glyph's vertices run top left, top right, bottom right, bottom left, so the offsets 3 and 1
// are opposite corners. Glyphs are merged into one box until a line break closes it.
void AdvancedText::boxLinks(const std::vector<platform::gui::TextVertex>& mesh) {
    const int count = static_cast<int>(mesh.size());
    const auto corners = [&](int bottomLeft, int topRight) {
        const platform::Vec2 a = mesh[bottomLeft].position, b = mesh[topRight].position;
        return platform::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
    };
    for (HrefInfo& link : m_HrefInfos) {
        link.boxes.clear();
        if (link.endIndex >= count) {
            Ctrl::print("hrefInfo.endIndex >= toFill.currentVertCount");
            break;
        }
        platform::Rect box = corners(link.startIndex + 3, link.startIndex + 1);
        platform::Rect previous = box;
        // `offset` is the bottom left vertex of the next glyph. For a link from 60 to 67 it starts
        // at 67 and takes the glyph 64 to 67; at 71 the loop ends, as 68 is past the link.
        for (int offset = link.startIndex + 7; link.endIndex >= offset - 3; offset += 4) {
            const platform::Rect glyph = corners(offset, offset - 2);
            // `bottom()` is the upper edge here, since y grows upward. A new line needs that edge
            // to drop by more than 0.3 of the font size, which is 6 at size 20, and the glyph to
            // begin left of the previous one's right edge. The drop alone is not enough, as a low
            // character such as a comma also has it.
            const bool lineBreak =
                previous.bottom() - glyph.bottom() > 0.3F * float(fontSize) && previous.right() > glyph.x;
            if (lineBreak) {
                link.boxes.push_back(box);
                box = glyph;
            } else {
                const float left = std::min(box.x, glyph.x), bottom = std::min(box.y, glyph.y);
                const float right = std::max(box.right(), glyph.right()), top = std::max(box.bottom(), glyph.bottom());
                box = {left, bottom, right - left, top - bottom};
            }
            previous = glyph;
        }
        link.boxes.push_back(box);
    }
}

void AdvancedText::underline(std::vector<platform::gui::TextVertex>& mesh) {
    const std::vector<platform::gui::TextVertex> bar = buildMesh("_");
    if (bar.size() < 4) return;
    platform::Vec2 uv{};
    // The mean of the four UVs is the middle of the "_" glyph, so a bar of any length is filled
    // with its ink and needs no texture of its own.
    for (int k = 0; k < 4; ++k) uv += bar[k].uv / 4;
    const platform::Color ink = m_UnderlineColor.withAlpha(1);
    const Ref<platform::gui::RectTransform> place =
        sceneObject() ? sceneObject()->getComponent<platform::gui::RectTransform>() : nullptr;
    const float floor = place ? place->rect().y : -1e9F;
    const float thickness = 0.07F * float(fontSize);
    for (const HrefInfo& link : m_HrefInfos) {
        if (!link.bUnderline) continue;
        if (link.endIndex >= static_cast<int>(mesh.size())) break;
        for (const platform::Rect& box : link.boxes) {
            // Keeps the bar from sinking below the label's rectangle. At font size 20, a box at y
            // = -10 gets a bar from -12 to -10.6 if the floor is lower than that.
            const float y = std::max(box.y - 2, floor);
            for (const platform::Vec2 corner :
                 {platform::Vec2{box.x, y + thickness}, {box.right(), y + thickness}, {box.right(), y}, {box.x, y}}) {
                mesh.push_back({corner, uv, ink});
            }
        }
    }
}

void AdvancedText::OnPointerClick(platform::gui::PointerEventData& event) {
    if (event.button != 0) return;
    const Ref<platform::gui::RectTransform> place = sceneObject()->getComponent<platform::gui::RectTransform>();
    if (!place) return;
    // Boxes exist only after a mesh has been built, so a click that comes earlier builds one here
    // and drops the vertices.
    if (m_HrefInfos.empty() || m_HrefInfos.front().boxes.empty()) populateMesh();
    const platform::Vec2 local = place->screenToLocal(event.position);
    for (const HrefInfo& link : m_HrefInfos) {
        for (const platform::Rect& box : link.boxes) {
            if (local.x >= box.x && local.x <= box.right() && local.y >= box.y && local.y <= box.bottom()) {
                return m_OnClick(link.parameter);
            }
        }
    }
}

void AdvancedText::OnPointerDown(platform::gui::PointerEventData&) {
    Ctrl::print(fmt::format("{0} from {1}", "OnPointerDown", sceneObject()->name));
}

void AdvancedText::OnPointerUp(platform::gui::PointerEventData&) {
    Ctrl::print(fmt::format("{0} from {1}", "OnPointerUp", sceneObject()->name));
}

void AdvancedText::parse() {
    ++_parses;
    // The link's text ends at the first "_" and its parameter at the first "]" after that, so the
    // parameter may hold "_" but the text may not. As `.` matches no line end, a tag must stand on
    // one line.
    static const std::regex s_HrefRegex(R"(\[/http(noline)?_(.*?)_(.*?)\])");
    static const std::regex m_originTagRegex(R"(\[/\d\d\d\])");

    std::string linked;
    auto from = m_OriginText.cbegin();
    for (std::sregex_iterator at(m_OriginText.begin(), m_OriginText.end(), s_HrefRegex), end; at != end; ++at) {
        const std::smatch& m = *at;
        linked.append(from, m[0].first);
        from = m[0].second;
        if (m[2].length() == 0) continue;
        linked += fmt::format("<color=#{:02x}{:02x}{:02x}>", byte(m_LinkDefautColor.r), byte(m_LinkDefautColor.g),
                              byte(m_LinkDefautColor.b));
        // For "Hi [/http_shop_12]" with the colour 3366cc, 3 units of text and 15 of colour tag
        // make `begin` 18, and the four letters take the vertices 72 to 87.
        const int begin = units(linked);
        m_HrefInfos.push_back(
            {begin, begin * 4, (begin + units(m[2].str())) * 4 - 1, m[1].str() != "noline", m[2].str(), m[3].str()});
        linked += m[2].str() + "</color>";
    }
    linked.append(from, m_OriginText.cend());

    std::string shown;
    from = linked.cbegin();
    for (std::sregex_iterator at(linked.begin(), linked.end(), m_originTagRegex), end; at != end; ++at) {
        const std::smatch& m = *at;
        shown.append(from, m[0].first);
        from = m[0].second;
        const std::string digits = m[0].str().substr(2, 3);
        sti.push_back({digits, units(shown), fontSize * fontSize});
        const std::string quad = fmt::format("<quad name={} size={} width=1 />", digits, fontSize);
        shown += quad;
        // A position in `linked`, like `startpos_linkedtext`, which is therefore not shifted
        // together with the vertex range.
        const int tagEnd = units(std::string(linked.cbegin(), m[0].second));
        for (HrefInfo& link : m_HrefInfos) {
            if (link.startpos_linkedtext < tagEnd) continue;
            // The 6 units of the tag become a longer quad. For "007" at font size 20 it has 33
            // units, so a link behind it moves by 27 units, or 108 vertices.
            link.startIndex += (units(quad) - 6) * 4;
            link.endIndex += (units(quad) - 6) * 4;
        }
    }
    shown.append(from, linked.cend());
    text = shown;
}

}  // namespace VornaEngine
