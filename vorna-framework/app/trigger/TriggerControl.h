#pragma once

#include "vorna-framework/app/trigger/TriggerValue.h"
#include "vorna-framework/engine/collections/ArrayDic.h"
#include "vorna-framework/engine/core/STriggerObjectType.h"

namespace Vorna {

class TriggerExecutor;
struct TriggerArg;
struct TriggerFuncData;

struct TriggerFunctionType {
#define TRIGGER_FUNCTION(id, Constant, ...) static constexpr int Constant = id;
#include "vorna-framework/app/trigger/TriggerFunctions.def"
#undef TRIGGER_FUNCTION
    static constexpr int off = 1;
    static constexpr int count = 161;
};

/// The events, numbered among the functions.
struct TriggerEventType {
    static constexpr int OnInit = TriggerFunctionType::OnInit;
    static constexpr int OnInterval = TriggerFunctionType::OnInterval;
    static constexpr int OnTriggerGMCommand = TriggerFunctionType::OnTriggerGMCommand;
    static constexpr int OnGameStart = TriggerFunctionType::OnGameStart;
    static constexpr int OnSceneStart = TriggerFunctionType::OnSceneStart;
    static constexpr int OnUnitMove = TriggerFunctionType::OnUnitMove;
    static constexpr int OnUnitBeDamage = TriggerFunctionType::OnUnitBeDamage;
    static constexpr int off = 1;
    static constexpr int count = 142;
};

/// The return types, with those of a scene's values.
struct TriggerObjectType : STriggerObjectType {
    static constexpr int Dir = 20;
    static constexpr int Pos = 21;
    static constexpr int Unit = 22;
    static constexpr int off = 20;
    static constexpr int count = 23;
};

enum class CompareType { Equal, NotEqual, GreaterThan, GreaterThanOrEqual, LessThan, LessThanOrEqual };

/// The body of one function. It reads its own arguments, and throws when it cannot go on.
struct TriggerFuncEntry {
    /// A `TriggerObjectType` from `Void` to `String`.
    int type = 0;
    Callback<TriggerValue(TriggerExecutor&, const TriggerFuncData&, TriggerArg&)> body;

    /// Runs the body as a statement, whatever its kind, and drops the value. An entry of no kind runs nothing and
    /// gives false.
    bool doEver(TriggerExecutor& executor, const TriggerFuncData& func, TriggerArg& arg) const;
};

using TriggerFuncMaker = ArrayDic<Ref<const TriggerFuncEntry>>;

/// The names, return types and bodies of the trigger functions, by id.
class TriggerControl : public Object {
public:
    TriggerControl();
    virtual void init();

    /// Its entries replace those of the same ids.
    void addFuncMaker(const TriggerFuncMaker& maker) { _funcMaker.addDic(maker); }
    const TriggerFuncMaker& getFuncMaker() const { return _funcMaker; }
    /// 0 for an id that has no function; throws beyond `CommonSetting::triggerFunctionMax`.
    int getFuncReturnType(int id) const { return funcReturnTypeDic.at(id); }
    const std::string& getFuncName(int id) const { return funcNameDic.at(id); }

protected:
    void registReturnType(int id, std::string_view constant, int returnType);

private:
    std::vector<int> funcReturnTypeDic;
    std::vector<std::string> funcNameDic;
    TriggerFuncMaker _funcMaker;
};

}  // namespace Vorna
