/*
 * Turns plain functions into table entries that trigger statements and expressions can call.
 * `init` expands the function list and passes each item through `entryOf`, which derives the
 * return type from the signature and wraps the function in a body. When the executor calls that
 * body, `Arguments` asks the executor to evaluate one argument record per parameter, with the
 * parameter's type choosing the getter. An item that is just a return type gets a name and a type
 * but no body, which leaves the work to the executor.
 */
#include "vorna-framework/app/trigger/TriggerControl.h"

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/trigger/TriggerExecutor.h"
#include "vorna-framework/engine/core/MathUtils.h"
#include "vorna-framework/engine/core/StringUtils.h"

namespace Vorna {

bool TriggerFuncEntry::doEver(TriggerExecutor& executor, const TriggerFuncData& func, TriggerArg& arg) const {
    if (type < TriggerObjectType::Void || type > TriggerObjectType::String) return false;
    body(executor, func, arg);
    return true;
}

namespace {

using Value = TriggerValue;
using Long = int64_t;
using Text = std::optional<std::string>;
using List = Ref<TriggerList>;
using Map = Ref<TriggerMap>;
using Set = Ref<TriggerSet>;

struct Call {
    TriggerExecutor& executor;
    TriggerArg& arg;
};

/// Texts and collections may be none; numbers and booleans may not.
template <class T>
T valueAs(const Value& value) {
    if constexpr (std::is_same_v<T, Value>)
        return value;
    else if constexpr (std::is_same_v<T, Text>)
        return value.isNone() ? Text() : value.as<std::string>();
    else if constexpr (std::is_arithmetic_v<T>)
        return value.as<T>();
    else
        return value.orNeutral<T>();
}

/// Hands out a call's arguments one after another.
struct Arguments {
    template <class T>
    T next() {
        // A `Call` parameter receives the context and uses up no record, so a function of `(Call,
        // Text)` reads its text from record 0.
        if constexpr (std::is_same_v<T, Call>) {
            return call;
        } else {
            const TriggerObjData& record = *func.args->at(position++);
            // The typed getters take a literal of exactly their kind or a call; the other types
            // arrive as a general value and are converted afterwards.
            if constexpr (std::is_same_v<T, int>)
                return call.executor.getInt(record, call.arg);
            else if constexpr (std::is_same_v<T, float>)
                return call.executor.getFloat(record, call.arg);
            else if constexpr (std::is_same_v<T, Long>)
                return call.executor.getLong(record, call.arg);
            else
                return valueAs<T>(call.executor.getObj(record, call.arg));
        }
    }

    Call call;
    const TriggerFuncData& func;
    size_t position = 0;
};

// Whatever has no specialization below, such as a collection or a `Value`, counts as an object.
template <class T>
constexpr int returnTypeOf = TriggerObjectType::Object;
template <>
constexpr int returnTypeOf<void> = TriggerObjectType::Void;
template <>
constexpr int returnTypeOf<bool> = TriggerObjectType::Boolean;
template <>
constexpr int returnTypeOf<int> = TriggerObjectType::Int;
template <>
constexpr int returnTypeOf<float> = TriggerObjectType::Float;
template <>
constexpr int returnTypeOf<Long> = TriggerObjectType::Long;
template <>
constexpr int returnTypeOf<std::string> = TriggerObjectType::String;
template <>
constexpr int returnTypeOf<Text> = TriggerObjectType::String;

/// Makes a call whose arguments are evaluated in order, as those of a braced list are.
template <class R, class... Parameters>
struct InOrder {
    InOrder(R (*function)(Parameters...), Parameters... values) {
        if constexpr (std::is_void_v<R>) {
            function(values...);
        } else if constexpr (std::is_same_v<R, Text>) {
            // An empty optional leaves `result` none, which keeps a missing text apart from an
            // empty one.
            if (Text text = function(values...)) result = *text;
        } else {
            result = function(values...);
        }
    }
    Value result;
};

template <class R, class... Parameters>
TriggerFuncEntry entryOf(R (*function)(Parameters...)) {
    return {returnTypeOf<R>, [function](TriggerExecutor& executor, const TriggerFuncData& func, TriggerArg& arg) {
                [[maybe_unused]] Arguments arguments{{executor, arg}, func};
                // The `next` calls share one position. Braces fix their order from left to right;
                // in a parenthesized call the second parameter could take the first record.
                return InOrder<R, Parameters...>{function, arguments.next<Parameters>()...}.result;
            }};
}

// For functions whose work is done elsewhere: the type is registered, but no entry reaches the
// table of bodies.
TriggerFuncEntry entryOf(int returnType) { return {returnType, nullptr}; }

// Numbers.

template <class T>
bool compare(T a, T b, int type) {
    // Floats leave equality to `floatEquals`, while the four orderings below compare the raw
    // values and do not consult `same`.
    const bool same =
        std::is_integral_v<T> ? a == b : MathUtils::floatEquals(static_cast<float>(a), static_cast<float>(b));
    switch (static_cast<CompareType>(type)) {
        case CompareType::Equal: return same;
        case CompareType::NotEqual: return !same;
        case CompareType::GreaterThan: return a > b;
        case CompareType::GreaterThanOrEqual: return a >= b;
        case CompareType::LessThan: return a < b;
        case CompareType::LessThanOrEqual: return a <= b;
    }
    // An operator number outside 0 to 5 matches no case and counts as false.
    return false;
}

// Fixes the operator at compile time, which leaves a function of just two operands to register.
template <class T, CompareType type>
bool relation(T a, T b) {
    return compare(a, b, static_cast<int>(type));
}

template <class T>
T negate(T a) {
    // A plain `-a` is undefined for the smallest integer, whose positive counterpart does not fit.
    return wrapSub<T>(0, a);
}

template <class T>
T absolute(T a) {
    return a < 0 ? negate(a) : a;
}

template <class T>
T divide(T a, T b) {
    // Dividing by zero gives 0 instead of failing. A divisor of -1 takes the route through
    // `negate`, because the smallest integer divided by -1 overflows. Otherwise integers round
    // toward zero: -7 / 2 gives -3.
    if (b == 0) return 0;
    return b == -1 ? negate(a) : a / b;
}

template <class To, class From>
To convert(From value) {
    return static_cast<To>(value);
}

template <class T>
T truncated(float value) {
    // Both infinities give the minimum, so even positive infinity becomes -2147483648 for an
    // `int`.
    return std::isinf(value) ? std::numeric_limits<T>::min() : platform::truncateTo<T>(value);
}

std::string floatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Seven significant digits, without trailing zeros: 0.5 stays 0.5, and 16777216 becomes
    // 1.677722E+07.
    return fmt::format("{:.7G}", value);
}

// Variables and arguments.

[[noreturn]] void refuseEmptyKey() { throw std::invalid_argument("key不能为空"); }

const std::string& asKey(const Text& key) {
    // Only an absent key is refused; an empty text passes.
    if (!key) refuseEmptyKey();
    return *key;
}

const Value& asKey(const Value& key) {
    if (key.isNone()) refuseEmptyKey();
    return key;
}

template <class T>
T variable(const TriggerVariables& variables, const Text& key) {
    const auto found = variables.find(asKey(key));
    // A variable that was never set and one that holds none both read as the default of `T`, and
    // reading does not create the variable.
    return found == variables.end() || found->second.isNone() ? T() : valueAs<T>(found->second);
}

template <class T>
T sharedVariable(Call call, Text key) {
    return variable<T>(call.executor.sVarDic, key);
}

template <class T>
T localVariable(Call call, Text key) {
    // Local variables belong to the run, and are emptied before the pool hands that run out again.
    return variable<T>(call.arg.localVarDic, key);
}

template <class T>
T eventArgument(Call call, int index) {
    // Works only in a run that an event started. Indexes count from 0, and `at` throws past the
    // last fired argument.
    return valueAs<T>(call.arg.evt->args.at(index));
}

// Collections.

template <class Collection>
Value create() {
    return make<Collection>();
}

template <class Collection>
int sizeOf(Collection collection) {
    return static_cast<int>(collection->size());
}

template <class Collection>
bool isEmpty(Collection collection) {
    return collection->empty();
}

template <class Collection>
void clear(Collection collection) {
    collection->clear();
}

template <class Collection>
bool contains(Collection collection, Value key) {
    return collection->contains(asKey(key));
}

TriggerList::iterator elementAt(const List& list, int index) {
    if (index < 0 || index >= sizeOf(list)) throw std::out_of_range("indexOutOfBound");
    return list->begin() + index;
}

Value currentListElement(Call call) {
    // The loop's state sits on the runner that is at the loop statement, one block outside the
    // statements of its body.
    const TriggerActionRunner* loop = call.arg.parent();
    return loop ? *elementAt(loop->foreachList, loop->loop) : Value();
}

int listIndexOf(List list, Value value) {
    const auto found = std::find(list->begin(), list->end(), value);
    return found == list->end() ? -1 : static_cast<int>(found - list->begin());
}

void listRemove(List list, int index) {
    // An empty list ignores any index, while a list with elements throws for one that is out of
    // range.
    if (!list->empty()) list->erase(elementAt(list, index));
}

bool listRemoveObj(List list, Value value) {
    const int index = listIndexOf(list, value);
    // Removes just the first equal element: taking 5 from 5, 7, 5 leaves 7, 5.
    if (index != -1) listRemove(list, index);
    return index != -1;
}

bool mapRemove(Map map, Value key) {
    // This comes before the key check, so a none key throws only when the map has entries.
    if (map->empty()) return false;
    // `extract` removes the entry but keeps its value readable for the answer: a key that held
    // none is removed, yet the result is false.
    const auto removed = map->extract(asKey(key));
    return !removed.empty() && !removed.mapped().isNone();
}

/// All that the table itself can do for a statement that the executor, or a game, has to carry out.
void needImplement(std::string_view constant) {
    Ctrl::warnLog(fmt::format("function func_{},need implement", constant));
}

}  // namespace

// Both tables have their full size from the start, so ids can be registered in any order, and an
// unregistered id keeps return type 0.
TriggerControl::TriggerControl()
    : funcReturnTypeDic(CommonSetting::triggerFunctionMax), funcNameDic(CommonSetting::triggerFunctionMax) {}

void TriggerControl::registReturnType(int id, std::string_view constant, int returnType) {
    funcReturnTypeDic.at(id) = returnType;
    funcNameDic.at(id) = StringUtils::firstCharLower(constant);
}

void TriggerControl::init() {
    TriggerFuncMaker bodies;
    const auto add = [&](int id, std::string_view constant, const TriggerFuncEntry& entry) {
        registReturnType(id, constant, entry.type);
        if (entry.body) bodies.put(id, make<TriggerFuncEntry>(entry));
    };
// The unary plus turns a lambda without captures into a function pointer, from which `entryOf` can
// deduce the signature. An integer constant stays an integer and picks the overload without a
// body.
#define TRIGGER_FUNCTION(id, Constant, ...) add(id, #Constant, entryOf(+(__VA_ARGS__)));
#include "vorna-framework/app/trigger/TriggerFunctions.def"
#undef TRIGGER_FUNCTION
    // Replaces entries of the same ids, so a subclass that wants its own bodies to win must add
    // them after this.
    addFuncMaker(bodies);
}

}  // namespace Vorna
