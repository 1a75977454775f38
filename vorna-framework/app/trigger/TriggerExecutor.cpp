/*
 * Opens triggers, fires events at them and evaluates the expressions in their statements. `init`
 * loads a group and opens its triggers, whose events become either listeners by event type or
 * interval timers. `triggerEvent` makes a run for each listener and drives those whose expected
 * arguments match. Evaluation is recursive: a getter returns a literal at once, or calls a
 * function body that asks the executor for its own arguments. `construct` must come before `init`,
 * because opening an interval trigger can already evaluate a call.
 */
#include "vorna-framework/app/trigger/TriggerExecutor.h"

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/trigger/TriggerControl.h"

namespace Vorna {
namespace {

using Type = TriggerObjectType;

/// What the log calls a kind of body, and the wrapper that guards it.
struct KindNames {
    std::string_view missing;
    std::string_view failed;
};

KindNames namesOf(int returnType) {
    switch (returnType) {
        case Type::Boolean: return {"未找到的方法类型,Boolean", "getBooleanFuncValue出错"};
        case Type::Int: return {"未找到的方法类型,Int", "getIntFuncValue出错"};
        case Type::Float: return {"未找到的方法类型,Float", "getFloatFuncValue出错"};
        case Type::Long: return {"未找到的方法类型,Long", "getLongFuncValue出错"};
        case Type::String: return {"未找到的方法类型,String", "getStringFuncValue出错"};
        default: return {"未找到的方法类型,Object", "getObjectFuncValue出错"};
    }
}

// What a failed call yields, so that the expression around it still gets a value of the kind it
// asked for; an object gives none.
TriggerValue neutralOf(int returnType) {
    switch (returnType) {
        case Type::Boolean: return false;
        case Type::Int: return 0;
        case Type::Float: return 0.0f;
        case Type::Long: return int64_t{0};
        case Type::String: return std::string();
        default: return {};
    }
}

template <class Literal>
const auto& literal(const TriggerObjData& obj) {
    // The cast is unchecked, so the caller must have compared `getDataID` first.
    return static_cast<const Literal&>(obj).value;
}

}  // namespace

template <class T>
Ref<T> TriggerExecutor::Pool<T>::take() {
    constexpr size_t MostKept = 128;
    for (const Ref<T>& object : _made) {
        // The pool's own reference counts as one, so a higher count means that somebody still
        // holds the object.
        if (object.share().pointer().use_count() > 1) continue;
        // Clearing happens on reuse, not on release. Until then an idle run may still hold its
        // event, which keeps that event from being reused as well.
        object->clear();
        return object;
    }
    Ref<T> object = make<T>();
    // With the pool switched off, or 128 objects kept, the new object is not remembered and goes
    // away with its last holder.
    if (CommonSetting::triggerUsePool && _made.size() < MostKept) _made.push_back(object);
    return object;
}

TriggerExecutor::Run TriggerExecutor::newRun(const Ref<TriggerConfigData>& config) {
    Run run = _argPool.take();
    run->config = config;
    return run;
}

void TriggerExecutor::construct() { _functions = GameC::trigger; }

void TriggerExecutor::writeInfo(std::string& sb) const {
    sb += fmt::format("groupType:{} groupID:{}", _groupType, _groupID);
}

void TriggerExecutor::init(int groupType, int groupID) {
    _groupType = groupType;
    _groupID = groupID;
    _configDic = TriggerConfig::getGroupDic(groupType, groupID);
    if (!_configDic) return;
    for (const Ref<TriggerConfigData>& config : *_configDic) {
        if (config->isOpen) openTrigger(config->id);
    }
    // Fired after the loop, so that every trigger opened there can hear it, whatever its place in
    // the group.
    triggerEvent(TriggerEventType::OnInit);
}

void TriggerExecutor::dispose() {
    _configDic.reset();
    _openDic.clear();
    _eventActiveDic.clear();
    _timerIntervalDic.clear();
    // Runs that were waiting are dropped here without being finished.
    _timerRunnerDic.clear();
}

void TriggerExecutor::openTrigger(int id) {
    const Ref<TriggerConfigData> config = _configDic->get(id);
    if (!config) return throwError("未找到trigger配置", id);
    // Opening twice would register the same events again, and each would then start two runs.
    if (!_openDic.insert(id).second) return warnLog("trigger已开启", id);
    for (const Ref<TriggerFuncData>& event : *config->events) {
        if (event->id == TriggerEventType::OnInterval) {
            // The delay is evaluated once, at opening, in a temporary run that has no event. Each
            // interval event of a trigger gets a timer of its own.
            const int delay = getInt(*event->args->at(0), *newRun(config));
            _timerIntervalDic[++_timerCount] = {config, delay, delay};
        } else {
            addEventListener(config, event);
        }
    }
}

void TriggerExecutor::addEventListener(const Ref<TriggerConfigData>& config, const Ref<TriggerFuncData>& data) {
    auto& current = _eventActiveDic[data->id];
    auto listeners = current ? *current : std::vector<TriggerEventRegistData>();
    // Among equal priorities the new listener goes before the first that the search meets.
    int low = 0;
    // Binary search in a list that descends by priority. Adding 2 to 5, 3, 3, 1 ends with `low` at
    // 3, between the last 3 and the 1. Adding 3 to 3, 3, 3 stops at the middle one and inserts at
    // index 1, so equal priorities do not follow the order of opening.
    for (int high = static_cast<int>(listeners.size()) - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        const int probed = listeners.at(middle).config->priority;
        // On equal priorities both lines apply: `low` becomes `middle` and `high` drops below it,
        // which ends the loop.
        if (probed >= config->priority) low = probed == config->priority ? middle : middle + 1;
        if (probed <= config->priority) high = middle - 1;
    }
    listeners.insert(listeners.begin() + low, {config, data});
    current = make<std::vector<TriggerEventRegistData>>(std::move(listeners));
}

void TriggerExecutor::closeTrigger(int id) {
    if (_openDic.erase(id) == 0) return warnLog("trigger已关闭", id);
    std::erase_if(_timerIntervalDic, [id](const auto& entry) { return entry.second.config->id == id; });
    for (auto& [type, current] : _eventActiveDic) {
        // Edits a copy, because `triggerEvent` may be walking the current list. A trigger closed
        // by an earlier listener is therefore still visited for the event in progress.
        auto listeners = make<std::vector<TriggerEventRegistData>>(*current);
        std::erase_if(*listeners, [id](const auto& listener) { return listener.config->id == id; });
        current = listeners;
    }
}

void TriggerExecutor::triggerEvent(int type, std::span<const TriggerValue> args) {
    const auto found = _eventActiveDic.find(type);
    if (found == _eventActiveDic.end() || found->second->empty()) return;
    // Holding the list keeps it alive when a listener opens or closes triggers, which replaces the
    // entry in the map. A trigger opened meanwhile first hears the next event.
    const auto listeners = found->second;
    const Ref<TriggerEvent> evt = _eventPool.take();
    evt->type = type;
    // Copied, since a run that waits can outlive the caller's span.
    evt->args.assign(args.begin(), args.end());
    // A failure here is only logged, and the listeners still hear the event.
    guard("triggerEvent 设置参数错误", [&] { initEvent(*evt); });

    for (const auto& [config, data] : *listeners) {
        const Run run = newRun(config);
        // Set before the match, because the expected arguments are evaluated in this run and may
        // read the event. All runs that the event starts share this one object.
        run->evt = evt;
        if (checkEventMatch(*data, *run)) drive(toRunTrigger(run));
    }
}

bool TriggerExecutor::checkEventMatch(const TriggerFuncData& data, TriggerArg& arg) {
    // An error counts as a match.
    bool matches = true;
    guard("checkEventMatch出错", [&] {
        const std::vector<TriggerValue>& fired = arg.evt->args;
        // Only the arguments that the listener states are compared. A listener that wants 3
        // matches an event fired with 3, 7, but not one fired without arguments.
        for (size_t i = 0; matches && i < data.args->size(); ++i) {
            const TriggerValue wanted = getObj(*data.args->at(i), arg);
            // Throwing leaves `matches` true, so a none where the listener expects a value is
            // logged and the trigger runs.
            if (i < fired.size() && fired.at(i).isNone())
                throw std::invalid_argument("an argument of the event is none");
            matches = i < fired.size() && fired.at(i) == wanted;
        }
    });
    return matches;
}

TriggerValue TriggerExecutor::getObj(const TriggerObjData& obj, TriggerArg& arg) {
    TriggerValue value;
    switch (obj.getDataID()) {
        case TriggerBooleanData::dataID: return literal<TriggerBooleanData>(obj);
        case TriggerFloatData::dataID: return literal<TriggerFloatData>(obj);
        case TriggerIntData::dataID: return literal<TriggerIntData>(obj);
        case TriggerLongData::dataID: return literal<TriggerLongData>(obj);
        case TriggerStringData::dataID: return literal<TriggerStringData>(obj);
        case TriggerFuncData::dataID:
            // Guarded once more, because the lookup of the return type can throw before the guard
            // around the body is in place; the value then stays none.
            guard("getObj出错", [&] { value = getFuncValue(static_cast<const TriggerFuncData&>(obj), arg); });
    }
    return value;
}

TriggerValue TriggerExecutor::getFuncValue(const TriggerFuncData& func, TriggerArg& arg) {
    const int returnType = _functions->getFuncReturnType(func.id);
    if (returnType == 0) throwError("未注册trigger方法的返回值", func.id);
    // A function that returns nothing gives none here, and its body is not run.
    if (returnType <= Type::Void) return {};
    // Kinds beyond `String`, such as `Unit`, are evaluated as objects, the type that `entryOf`
    // gives to bodies returning them.
    return guardedFuncValue(returnType > Type::String ? Type::Object : returnType, func, arg);
}

TriggerValue TriggerExecutor::guardedFuncValue(int returnType, const TriggerFuncData& func, TriggerArg& arg) {
    // Stays in place when the body throws. A failing inner call thus costs a log line and a
    // neutral value, and the outer call carries on with that value.
    TriggerValue value = neutralOf(returnType);
    guard(namesOf(returnType).failed, [&] { value = toGetFuncValue(returnType, func, arg); });
    return value;
}

TriggerValue TriggerExecutor::toGetFuncValue(int returnType, const TriggerFuncData& func, TriggerArg& arg) {
    if (returnType == Type::Boolean) {
        // Evaluated here and not through the table, whose bodies evaluate all their arguments
        // first. This way `And` skips its second condition when the first is false, and `Or` when
        // the first is true.
        const auto holds = [&](size_t index) { return getBoolean(*func.args->at(index), arg); };
        switch (func.id) {
            case TriggerFunctionType::And: return holds(0) && holds(1);
            case TriggerFunctionType::And2: return holds(0) && holds(1) && holds(2);
            case TriggerFunctionType::Or: return holds(0) || holds(1);
            case TriggerFunctionType::Or2: return holds(0) || holds(1) || holds(2);
        }
    }
    const auto entry = _functions->getFuncMaker().get(func.id);
    // The kinds must be equal, with no conversion: a function that returns an int, called where a
    // float is wanted, ends in the error below.
    if (entry && entry->type == returnType) return entry->body(*this, func, arg);
    throwError(namesOf(returnType).missing, func.id);
    // Reached only when `throwError` just logs; when it throws, `guardedFuncValue` supplies the
    // same neutral value.
    return neutralOf(returnType);
}

void TriggerExecutor::toDoActionFunc(const TriggerFuncData& func, TriggerArg& arg) {
    const auto entry = _functions->getFuncMaker().get(func.id);
    // Any body will do for a statement, even one that returns a value. An id registered by type
    // alone is an error if it gets this far.
    if (!entry || !entry->body || !entry->doEver(*this, func, arg)) throwError("未找到的方法类型,void", func.id);
}

template <class Literal>
auto TriggerExecutor::typedValue(int returnType, std::string_view kind, const TriggerObjData& obj, TriggerArg& arg) {
    using Result = decltype(Literal::value);
    // Literals are not converted either: an int literal 3 where a float is wanted goes to
    // `throwError`, and gives 0 if that only logs.
    if (obj.getDataID() == Literal::dataID) return literal<Literal>(obj);
    if (obj.getDataID() == TriggerFuncData::dataID) {
        // A body of the right kind can still return none, for instance a text function without a
        // result; this turns it into a plain value.
        return guardedFuncValue(returnType, static_cast<const TriggerFuncData&>(obj), arg).template orNeutral<Result>();
    }
    throwError(kind, obj.getDataClassName());
    return Result();
}

bool TriggerExecutor::getBoolean(const TriggerObjData& obj, TriggerArg& arg) {
    return typedValue<TriggerBooleanData>(Type::Boolean, "不支持的数据类型,boolean", obj, arg);
}

int TriggerExecutor::getInt(const TriggerObjData& obj, TriggerArg& arg) {
    return typedValue<TriggerIntData>(Type::Int, "不支持的数据类型,int", obj, arg);
}

float TriggerExecutor::getFloat(const TriggerObjData& obj, TriggerArg& arg) {
    return typedValue<TriggerFloatData>(Type::Float, "不支持的数据类型,float", obj, arg);
}

int64_t TriggerExecutor::getLong(const TriggerObjData& obj, TriggerArg& arg) {
    return typedValue<TriggerLongData>(Type::Long, "不支持的数据类型,long", obj, arg);
}

std::string TriggerExecutor::getString(const TriggerObjData& obj, TriggerArg& arg) {
    return typedValue<TriggerStringData>(Type::String, "不支持的数据类型,String", obj, arg);
}

Ref<TriggerList> TriggerExecutor::getList(const TriggerObjData& obj, TriggerArg& arg) {
    // Collections have no literal form, so the value has to come from a call, and its kind is
    // checked only once it has been evaluated. Maps and sets below work alike.
    return getObj(obj, arg).orNeutral<Ref<TriggerList>>();
}

Ref<TriggerMap> TriggerExecutor::getMap(const TriggerObjData& obj, TriggerArg& arg) {
    return getObj(obj, arg).orNeutral<Ref<TriggerMap>>();
}

Ref<TriggerSet> TriggerExecutor::getSet(const TriggerObjData& obj, TriggerArg& arg) {
    return getObj(obj, arg).orNeutral<Ref<TriggerSet>>();
}

}  // namespace Vorna
