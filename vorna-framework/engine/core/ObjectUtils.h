#pragma once

#include <algorithm>
#include <map>

#include "vorna-framework/engine/collections/PrimitiveMap.h"
#include "vorna-framework/engine/collections/SSet.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace VornaEngine {

struct DIntData;

/// Operations on arrays, and conversions between arrays, lists, sets and maps.
struct ObjectUtils {
    static inline const std::vector<uint8_t> EmptyByteArr;
    static inline const std::vector<char16_t> EmptyCharArr;
    static inline const std::vector<int> EmptyIntArr;
    static inline const std::vector<float> EmptyFloatArr;
    static inline const std::vector<int64_t> EmptyLongArr;
    static inline const std::vector<Ref<Object>> EmptyObjectArr;
    static inline const std::vector<std::string> EmptyStringArr;

    /// 0 for an empty reference.
    template <class T>
    static int hashCode(const T& obj) {
        return isNull(obj) ? 0 : static_cast<int>(std::hash<T>()(obj));
    }

    /// The same object, or two that compare equal.
    template <class T>
    static bool equals(const Ref<T>& a, const Ref<T>& b) {
        if constexpr (std::equality_comparable<T>) {
            if (a && b) return *a == *b;
        }
        return a == b;
    }

    template <class T>
    static void arrayFill(std::vector<T>& arr, const std::type_identity_t<T>& v) {
        std::fill(arr.begin(), arr.end(), v);
    }

    template <class T>
    static void arrayReplace(std::vector<T>& arr, std::type_identity_t<T> oldValue, std::type_identity_t<T> newValue) {
        std::replace(arr.begin(), arr.end(), oldValue, newValue);
    }

    /// -1 when it is not there. An empty reference is never found.
    template <class T>
    static int arrayIndexOf(const std::vector<T>& arr, const std::type_identity_t<T>& v) {
        const auto found = std::find(arr.begin(), arr.end(), v);
        return isNull(v) || found == arr.end() ? -1 : static_cast<int>(found - arr.begin());
    }

    template <class T>
    static bool arrayContains(const std::vector<T>& arr, const std::type_identity_t<T>& v) {
        return arrayIndexOf(arr, v) != -1;
    }

    template <class T>
    static T arrayGetOrDefault(const std::vector<T>& arr, int index, std::type_identity_t<T> defaultV) {
        return index < std::ssize(arr) ? arr.at(index) : defaultV;
    }

    /// Stores what the second array holds in the first, at the same places.
    template <class T>
    static void arrayPutAll(std::vector<T>& source, const std::vector<T>& target) {
        for (size_t i = 0; i < target.size(); ++i) {
            if (!isNull(target[i])) source.at(i) = target[i];
        }
    }

    /// `compare` is negative when its first argument comes first.
    template <class T, class Compare>
    static void arraySort(std::vector<T>& arr, Compare compare) {
        std::stable_sort(arr.begin(), arr.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; });
    }

    template <class T>
    static std::vector<T> ensureArrayLength(std::vector<T> arr, int length) {
        if (std::ssize(arr) < length) arr.resize(length);
        return arr;
    }

    /// True at every index that `arr` lists.
    static std::vector<bool> intArrayToBooleanSet(const std::vector<int>& arr, int length);
    static IntSet intArrayToIntSet(const std::vector<int>& arr);
    static IntIntMap parseIntIntMapByDIntArr(const std::vector<Ref<DIntData>>& arr);

    template <class T>
    static SList<T> arrToSList(std::vector<T> arr) {
        return SList<T>(std::move(arr));
    }
    static SList<int> intListToSList(const IntList& arr) { return arr; }
    template <class T>
    static SList<T> sListCopyToSLst(const SList<T>& sList) {
        return sList;
    }
    template <class T>
    static SList<T> intObjectMapToSList(const IntObjectMap<T>& map) {
        return map.getValueList();
    }
    template <class T>
    static SList<T> longObjectMapToSList(const LongObjectMap<T>& map) {
        return map.getValueList();
    }

    /// Logs one line for each record.
    template <class Record>
    static void printDataList(const SList<Ref<Record>>& list) {
        std::string sb;
        for (int i = 0; i < list.size(); ++i) sb += dataLine(i, list.get(i));
        Ctrl::print(sb);
    }

    template <class Record>
    static void printDataDic(const IntObjectMap<Ref<Record>>& dic) {
        std::string sb;
        dic.forEach([&](int key, const Ref<Record>& data) { sb += dataLine(key, data); });
        Ctrl::log(sb);
    }

private:
    template <class T>
    static bool isNull(const T& value) {
        if constexpr (requires { typename T::element_type; }) {
            return !value;
        } else {
            return false;
        }
    }

    template <class Record>
    static std::string dataLine(int key, const Ref<Record>& data) {
        return std::to_string(key) + ":" + (data ? data->toDataString() : "null") + "\n";
    }
};

/// Comparisons of record arrays, and maps that are pruned or bounded.
struct OtherUtils {
    template <class Record>
    static bool dataArrEquals(const std::vector<Ref<Record>>& arr1, const std::vector<Ref<Record>>& arr2) {
        return std::ranges::equal(arr1, arr2, [](const auto& a, const auto& b) { return a->dataEquals(b); });
    }

    template <class V, class W>
    static void removeNotExistFromDic1WithDic2(IntObjectMap<V>& dic1, const IntObjectMap<W>& dic2) {
        dic1.forEachS([&](int key, const V&) {
            if (!dic2.contains(key)) dic1.remove(key);
        });
    }

    /// The key of the value that `compare` orders last, which is the one of least worth; -1 for an empty map.
    template <class K, class V, class Compare>
    static K findLeastOfDic(const PrimitiveMap<K, V>& dic, Compare compare) {
        K chosenKey = -1;
        const V* chosen = nullptr;
        dic.forEachObject([&](K key, const V& value) {
            if (chosen && compare(*chosen, value) >= 0) return;
            chosenKey = key;
            chosen = &value;
        });
        return chosenKey;
    }

    /// Makes room for a new key in a full map by dropping `findLeastOfDic`. A `max` of 0 sets no bound.
    template <class K, class V, class Compare>
    static void putObjInDicWithMax(std::type_identity_t<K> key, std::type_identity_t<V> obj, PrimitiveMap<K, V>& dic,
                                   int max, Compare compare) {
        if (max > 0 && !dic.contains(key) && dic.size() >= max) dic.remove(findLeastOfDic(dic, compare));
        dic.put(key, std::move(obj));
    }
};

/// A dictionary of dictionaries. Indexing by a new first key makes an empty inner one.
template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
public:
    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

}  // namespace VornaEngine
