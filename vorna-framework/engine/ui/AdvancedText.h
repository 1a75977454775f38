#pragma once

// Text of the built-in UI with pictures and links in it, the symbol fonts that provide the pictures, and the word trie
// that finds the symbols.

#include <array>
#include <map>
#include <memory>

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/gui/Controls.h"

namespace VornaEngine {

/// One character of a word trie. Characters are UTF-16 units.
class DirtWordNode {
public:
    std::map<char16_t, std::unique_ptr<DirtWordNode>> children;
    /// From the root to here; empty at the root.
    std::u16string word;
    char16_t Character = 0;
    bool CanTerminate = false;
    /// Where a match starts, in the records of a replacement.
    int Index = 0;

    bool Terminated() const { return children.empty(); }
    DirtWordNode* operator[](char16_t c) const;
    /// The child for `c`, made with `canTerminate` when there is none.
    DirtWordNode& AppendChild(char16_t c, bool canTerminate);
};

/// A match of a replacement: where it starts and the word.
struct DirtWordMatch {
    int Index = 0;
    std::u16string word;
};

/// Greedy left-to-right replacement of the words of a trie by stars. A walk that fails, or the text's end, after a
/// node that ends a shorter word records that word.
struct DirtWordTool {
    static void Initialize(const std::vector<std::string>& words);
    static void AddDirtWord(const std::string& word, DirtWordNode& root);
    static bool HasDirtWord(const std::string& str);
    static std::string ReplaceDirtWord(const std::string& str);
    static std::string ReplaceDirtWord(const std::string& str, std::vector<DirtWordMatch>& match);
    static std::string ReplaceDirtWord(const std::string& str, const DirtWordNode& root,
                                       std::vector<DirtWordMatch>& match);

    static DirtWordNode& root();
};

struct SymbolData {
    std::string value;
    Ref<platform::Sprite> sprite;
};

struct SymbolSpriteInfo {
    /// Top left, top right, bottom right, bottom left.
    std::array<platform::Vec2, 4> UV{};
    int Index = 0;
};

struct ReplacementInfo {
    std::vector<SymbolSpriteInfo> Symbols;
    std::string ReplacedText;
    int ReplacedSpriteLength = 0;
    std::string OriginalText;
};

/// A table of symbols, each a text and a picture, numbered from 1.
class ImageFont final : public platform::Component {
public:
    const std::vector<SymbolData>& symbolData() const { return _data; }
    void setSymbolData(std::vector<SymbolData> data);
    /// Of the first symbol's picture.
    Ref<platform::Texture> texture();
    /// Every symbol's text becomes a quad markup, with a size tag round it when `imgSize` is not 0.
    ReplacementInfo ReplaceText(const std::string& text, int imgSize);
    /// The corners of a picture's box in its texture.
    static std::array<platform::Vec2, 4> CalcUV(const platform::Sprite& sprite);

protected:
    void onEnabled() override { needRebuild = true; }

private:
    std::vector<SymbolData> _data;
    bool needRebuild = true;
    std::unique_ptr<DirtWordNode> rootNode;
    Ref<platform::Texture> tex;
};

/// The picture layer of an `AdvancedText`: one mesh over one texture, the white texture when none is set.
class Image2 final : public platform::gui::Graphic {
public:
    struct Mesh {
        std::vector<platform::gui::TextVertex> vertices;
        std::vector<int> triangles;
    };

    const Mesh& mesh() const { return _mesh; }
    void SetContent(Mesh mesh) { _mesh = std::move(mesh); }
    const Ref<platform::Texture>& ImageSource() const { return _texture; }
    void SetTexture(Ref<platform::Texture> source) { _texture = std::move(source); }
    void draw(platform::Canvas& canvas) const override;

private:
    Mesh _mesh;
    Ref<platform::Texture> _texture;
};

/// A label whose text may hold links, "[/http_TEXT_PARAMETER]" (underlined) or "[/httpnoline_TEXT_PARAMETER]", and
/// pictures of its font's symbols, "[/007]".
class AdvancedText final : public platform::gui::Text,
                           public platform::gui::PointerClickHandler,
                           public platform::gui::PointerDownHandler,
                           public platform::gui::PointerUpHandler {
public:
    struct SpriteTagInfo {
        std::string sprite_name;
        int start_index = 0;
        int display_size = 0;
    };
    struct HrefInfo {
        int startpos_linkedtext = 0;
        /// The first and the last vertex of the link's text, four a character.
        int startIndex = 0;
        int endIndex = 0;
        bool bUnderline = true;
        std::string content;
        std::string parameter;
        /// The rectangles that the link covers, one a line, in the label's own space.
        std::vector<platform::Rect> boxes;
    };

    /// Raised with the parameter of the link that a click hits.
    using ClickEvent = Signal<std::string>;
    ClickEvent m_OnClick;
    ClickEvent& OnClick() { return m_OnClick; }

    /// The settings as a scene stores them; `refreshView` applies them.
    std::string s_OriginText;
    Ref<ImageFont> s_ImageFont;
    platform::Color s_UnderlineColor = platform::Color::rgb(0x3366CC);
    platform::Color s_LinkDefautColor = platform::Color::rgb(0x3366CC);
    void refreshView();

    const std::string& OriginalText() const { return m_OriginText; }
    /// Parses the links and pictures into the shown markup.
    void setOriginalText(const std::string& value);
    platform::Color LinkDefautColor() const { return m_LinkDefautColor; }
    void setLinkDefautColor(platform::Color color);
    const Ref<ImageFont>& imageFont() const { return m_ImageFont; }
    void setImageFont(const Ref<ImageFont>& font);
    platform::Color UnderlineColor() const { return m_UnderlineColor; }
    void setUnderlineColor(platform::Color color);
    /// Forgets the font that the label would take on its next mesh.
    void generateClear() { s_ImageFont = nullptr; }

    /// The text's mesh with the pictures taken out to the picture layer, the links' boxes and their underlines.
    std::vector<platform::gui::TextVertex> populateMesh();
    const Ref<Image2>& pictureLayer() const { return _im; }
    const std::vector<SpriteTagInfo>& spriteTags() const { return sti; }
    const std::vector<HrefInfo>& hrefInfos() const { return m_HrefInfos; }
    int parses() const { return _parses; }

    void OnPointerClick(platform::gui::PointerEventData& event) override;
    void OnPointerDown(platform::gui::PointerEventData& event) override;
    void OnPointerUp(platform::gui::PointerEventData& event) override;

protected:
    void onStart() override;

private:
    void parse();
    void placePictures(std::vector<platform::gui::TextVertex>& mesh);
    void boxLinks(const std::vector<platform::gui::TextVertex>& mesh);
    void underline(std::vector<platform::gui::TextVertex>& mesh);

    std::string m_OriginText;
    platform::Color m_LinkDefautColor = platform::Color::rgb(0x3366CC);
    platform::Color m_UnderlineColor = platform::Color::rgb(0x3366CC);
    Ref<ImageFont> m_ImageFont;
    Ref<Image2> _im;
    std::vector<SpriteTagInfo> sti;
    std::vector<HrefInfo> m_HrefInfos;
    int _parses = 0;
};

}  // namespace VornaEngine
