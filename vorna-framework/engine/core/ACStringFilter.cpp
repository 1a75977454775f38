/*
 * Keeps a list of words as a tree of lower-cased characters and scans UTF-16 text against it to
 * detect or mask them. `init` has to add every word before it links the nodes, because adding can
 * still drop whole branches and a node added later would have no link. `contain` and `replace`
 * both rest on `findNext`, which changes nothing in the filter, so `replace` can call it
 * repeatedly, each time from the end of the previous occurrence.
 */
#include "vorna-framework/engine/core/ACStringFilter.h"

#include "vorna-framework/engine/collections/SQueue.h"
#include "vorna-framework/engine/core/StringUtils.h"

namespace VornaEngine {

struct ACStringFilter::Node {
    auto placeOf(char16_t key) const {
        return std::ranges::lower_bound(children, key, {}, [](const auto& child) { return child->c; });
    }

    Node* getChild(char16_t key) const {
        const auto place = placeOf(key);
        return place != children.end() && (*place)->c == key ? place->get() : nullptr;
    }

    Node& ensureChild(char16_t key) {
        if (Node* child = getChild(key)) return *child;
        // Nodes live on the heap, so an insertion shifts only the owning pointers and the
        // addresses of existing nodes stay valid.
        Node& child = **children.insert(placeOf(key), std::make_unique<Node>());
        child.c = key;
        child.level = level + 1;
        return child;
    }

    char16_t c = 0;
    // Characters from the root to here; `findNext` subtracts it to get the start of an occurrence.
    size_t level = 0;
    bool isTerminal = false;
    /// The word that ends here counts only as a whole word.
    bool isAllLatin = false;
    /// The node of the longest proper suffix; none for the root.
    const Node* failNode = nullptr;
    /// Sorted by character.
    std::vector<std::unique_ptr<Node>> children;
};

ACStringFilter::ACStringFilter(std::u16string ignore, char16_t substitute, bool keepWholeWord)
    : _entry(std::make_unique<Node>()),
      _ignoreChars(std::move(ignore)),
      _subChar(substitute),
      _keepWholeWord(keepWholeWord) {}

ACStringFilter::~ACStringFilter() = default;

bool ACStringFilter::init(const SList<std::string>& keyWords) {
    clear();
    for (const std::string& word : keyWords) addWord(StringUtils::toUtf16(StringUtils::trim(word)));
    buildFailNodes();
    return true;
}

void ACStringFilter::clear() { _entry->children.clear(); }

char16_t ACStringFilter::toLowerCaseWithoutConflict(char16_t c) {
    constexpr char16_t dottedCapitalI = u'\u0130';
    constexpr char16_t kelvinSign = u'\u212A';
    return c == dottedCapitalI || c == kelvinSign ? c : StringUtils::toLower(c);
}

/// A word that always matches covers every longer word that begins with it, so those are not kept.
void ACStringFilter::addWord(std::u16string_view word) {
    if (word.empty()) return;
    Node* node = _entry.get();
    bool isAllLatin = _keepWholeWord;
    for (const char16_t c : word) {
        node = &node->ensureChild(toLowerCaseWithoutConflict(c));
        // With "ab" already kept as an always-matching word, "abc" stops here and adds nothing.
        if (node->isTerminal && !node->isAllLatin) return;
        isAllLatin = isAllLatin && isLatinChar(node->c);
    }
    node->isTerminal = true;
    node->isAllLatin = isAllLatin;
    // The same rule for the opposite order: "ab" added after "abc" drops the longer branch. A
    // whole word keeps its children, since "cat" does not match inside "cats".
    if (!isAllLatin) node->children.clear();
}

void ACStringFilter::buildFailNodes() {
    SQueue<const Node*> queue;
    // Breadth first, because a link leads to a shallower node and `follow` needs the links of
    // those levels to be complete. For "she" and "he", the node of "sh" gets the node of "h", and
    // from there "she" gets "he".
    for (queue.offer(_entry.get()); !queue.isEmpty();) {
        const Node* parent = queue.poll();
        for (const auto& child : parent->children) {
            child->failNode = follow(parent->failNode, child->c);
            queue.offer(child.get());
        }
    }
}

/// The child for `key` of the node or of its nearest suffix that has one; else the root.
const ACStringFilter::Node* ACStringFilter::follow(const Node* node, char16_t key) const {
    for (; node; node = node->failNode) {
        if (const Node* child = node->getChild(key)) return child;
    }
    return _entry.get();
}

ACStringFilter::Occurrence ACStringFilter::findNext(std::u16string_view text, size_t from) const {
    const auto isLatinAt = [text](size_t i) { return i < text.size() && isLatinChar(StringUtils::toLower(text[i])); };
    const Node* node = _entry.get();
    size_t skipped = 0;
    for (size_t i = from; i < text.size(); ++i) {
        const char16_t key = toLowerCaseWithoutConflict(text[i]);
        // Tried before the ignore set, so an ignored character that belongs to a word still
        // matches.
        if (const Node* child = node->getChild(key)) {
            node = child;
        } else if (!isIgnore(key)) {
            node = follow(node->failNode, key);
            skipped = 0;
        } else if (node != _entry.get()) {
            ++skipped;
        }
        if (!node->isTerminal) continue;

        // With "abc" as the word and * ignored, "xa*bc" ends at i = 4 with one skipped and level
        // 3: start 1, end 5.
        const Occurrence found{i + 1 - skipped - node->level, i + 1};
        // Only the letters a to z in either case extend a word: "cat" is found in "cat5" but not
        // in "cats".
        const bool isInsideWord = (found.start > 0 && isLatinAt(found.start - 1)) || isLatinAt(found.end);
        if (!node->isAllLatin || !isInsideWord) return found;
    }
    // A real occurrence ends at 1 or later, so callers test `end` alone.
    return {0, 0};
}

bool ACStringFilter::contain(std::string_view s) const { return findNext(StringUtils::toUtf16(s), 0).end != 0; }

std::string ACStringFilter::replace(std::string_view s) const {
    const std::u16string text = StringUtils::toUtf16(s);
    std::u16string masked = text;
    // The search reads `text`, not `masked`, so substitutes cannot affect later matches.
    // Replacements keep the length, so offsets fit both strings.
    for (Occurrence found = findNext(text, 0); found.end != 0; found = findNext(text, found.end)) {
        masked.replace(found.start, found.end - found.start, found.end - found.start, _subChar);
    }
    return masked == text ? std::string(s) : StringUtils::toUtf8(masked);
}

}  // namespace VornaEngine
