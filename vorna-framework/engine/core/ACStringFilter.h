#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vorna-framework/engine/collections/SList.h"

namespace VornaEngine {

/// Finds the words of a list in a text, in one pass (Aho-Corasick). Case does not matter, characters of an ignore set
/// may stand inside a word, and words of Latin letters can be made to match only as whole words.
///
/// A word that ends inside a longer partial match, which then fails, is not found.
class ACStringFilter {
public:
    ACStringFilter(std::u16string ignore, char16_t substitute, bool keepWholeWord);
    ~ACStringFilter();

    /// Replaces the word list. Blank words are passed over, so it never fails.
    bool init(const SList<std::string>& keyWords);
    void clear();

    bool contain(std::string_view s) const;
    /// The text with every character of every occurrence overwritten.
    std::string replace(std::string_view s) const;

    /// Lower case, except for the two letters that would turn into the Latin i and k.
    static char16_t toLowerCaseWithoutConflict(char16_t c);
    static bool isLatinChar(char16_t c) { return c >= u'a' && c <= u'z'; }
    bool isIgnore(char16_t c) const { return _ignoreChars.find(c) != std::u16string::npos; }

private:
    struct Node;

    /// From `start` up to but without `end`.
    struct Occurrence {
        size_t start;
        size_t end;
    };

    void addWord(std::u16string_view word);
    void buildFailNodes();
    const Node* follow(const Node* node, char16_t key) const;
    /// The first occurrence from `from` on; an empty one when there is none.
    Occurrence findNext(std::u16string_view text, size_t from) const;

    std::unique_ptr<Node> _entry;
    std::u16string _ignoreChars;
    char16_t _subChar;
    bool _keepWholeWord;
};

}  // namespace VornaEngine
