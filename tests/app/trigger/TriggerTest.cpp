/*
 * Checks the trigger interpreter by writing small programs as text, parsing them into the records
 * the game stores, and running them. Source does the parsing, define collects the programs, and
 * install sends them through bytes into the shared config table. start then runs them on the
 * fixture's executor, and printed picks their output from the captured log. Expressions can also
 * be evaluated on their own, before or after a run, against the variables that the executor holds
 * at that moment.
 */
#include <gmock/gmock.h>

#include "vorna-framework/app/flow/GameFactoryControl.h"
#include "vorna-framework/app/trigger/GuideControl.h"
#include "vorna-framework/app/trigger/TriggerControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-platform/engine/Console.h"

namespace Vorna {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using F = TriggerFunctionType;

/// Reads a program such as `forLoop(3 {print("a") wait(10)})`. "2L" is a long and "2.0" a float.
class Source {
public:
    explicit Source(std::string_view text) : _text(text) {}

    // Reads calls up to a closing sign or the end of the text; the closing sign is left for the
    // caller to take.
    Ref<TriggerCalls> calls() {
        auto list = make<TriggerCalls>();
        while (more()) list->emplace_back(term().as<TriggerFuncData>());
        return list;
    }

    // Reads one value from the very front of the text. It skips no blanks itself, so the text must
    // start with the term or more() must have been called first.
    Ref<TriggerObjData> term() {
        if (take('{')) {
            const auto block = make<TriggerFuncListData>();
            block->funcList = calls();
            return take('}'), block;
        }
        if (take('"')) {
            // There are no escapes: the text runs to the next quote.
            const std::string text = until("\"");
            return take('"'), literal<TriggerStringData>(text);
        }
        const std::string word = until(" \n(){}");
        // The two boolean words are tested before the letter check, which would take them for
        // function names.
        if (word == "true" || word == "false") return literal<TriggerBooleanData>(word == "true");
        if (std::isalpha(word.front())) return call(word);
        // The suffix picks the type, and the number parser stops at it: "2147483648L" gives a long
        // that would not fit an int.
        if (word.ends_with('L')) return literal<TriggerLongData>(std::stoll(word));
        // The point alone makes a float: "1.0e8" is one, while "-3" is an int.
        return word.find('.') != word.npos ? literal<TriggerFloatData>(std::stof(word))
                                           : literal<TriggerIntData>(std::stoi(word));
    }

private:
    // The parameter takes the type of the record's own value field, so the argument is converted
    // to exactly what is stored.
    template <class Literal>
    static Ref<TriggerObjData> literal(decltype(Literal::value) value) {
        const auto record = make<Literal>();
        record->value = value;
        return record;
    }

    // Finds the id by trying one after another until the table gives the same name. The trigger
    // control must therefore exist before anything is parsed, and the name must be in its table.
    Ref<TriggerObjData> call(const std::string& name) {
        const auto func = make<TriggerFuncData>();
        while (GameC::trigger->getFuncName(func->id) != name) ++func->id;
        // Without brackets the call has no arguments. The bracket must follow the name directly,
        // as take does not skip blanks.
        if (!take('(')) return func;
        while (more()) func->args->emplace_back(term());
        return take(')'), func;
    }

    bool more() {
        // With only blanks left the search gives npos, which is cut down to the length so that the
        // prefix removed never exceeds the text.
        _text.remove_prefix(std::min(_text.find_first_not_of(" \n"), _text.size()));
        return !_text.empty() && _text.front() != ')' && _text.front() != '}';
    }
    // Moves on only when the sign matches, so it serves both to test for an optional sign and to
    // step over an expected one.
    bool take(char sign) { return _text.starts_with(sign) && (_text.remove_prefix(1), true); }
    std::string until(std::string_view ends) {
        // The end sign itself stays in the text; if there is none, the rest is taken.
        std::string word(_text.substr(0, _text.find_first_of(ends)));
        _text.remove_prefix(word.size());
        return word;
    }

    // Only a view, so the text must live until the parsing is over.
    std::string_view _text;
};

struct Triggers : testing::Test {
    void SetUp() override {
        platform::Console::setQuiet(true);
        VornaSetting::needLog = VornaSetting::logNeedConsole = true;
        // The callback writes into this fixture, so TearDown has to remove it.
        Ctrl::setPrintFunc([this](const std::string& line) { log += line + "\n"; });
        TriggerConfig::registRecords();
        GameC::trigger = make<TriggerControl>();
        GameC::trigger->init();
        executor.construct();
    }

    void TearDown() override {
        Ctrl::setPrintFunc(nullptr);
        // A static setting that outlives the fixture; one test switches it off, and the next must
        // not inherit that.
        VornaSetting::needError = true;
    }

    // The reference returned lets a test set the priority, group or open state afterwards. This
    // works only until install, which takes its own copy through bytes.
    TriggerConfigData& define(int id, std::string_view events, std::string_view actions,
                              std::string_view conditions = "") {
        const auto config = make<TriggerConfigData>();
        config->id = id;
        config->groupType = TriggerGroupType::Guide;
        config->groupID = 1;
        config->isOpen = true;
        config->events = Source(events).calls();
        config->conditions = Source(conditions).calls();
        config->actions = Source(actions).calls();
        written.push_back(config);
        return *config;
    }

    /// Every program goes through its stored form first.
    void install() {
        TriggerConfig::Dic dic;
        for (const Ref<TriggerConfigData>& config : written) {
            BytesWriteStream out;
            config->writeBytesFull(out);
            BytesReadStream in(out.getByteArray());
            const auto read = make<TriggerConfigData>();
            read->readBytesFull(in);
            EXPECT_TRUE(read->dataEquals(config));
            // The copy that was read back goes into the table, so a field lost in storage also
            // shows in how the program runs.
            dic.put(read->id, read);
        }
        TriggerConfig::setDic(dic);
        TriggerConfig::afterReadConfigAll();
    }

    // Programs on "onInit" run during the init call, so their output can be read right after it.
    void start() {
        install();
        executor.init(TriggerGroupType::Guide, 1);
    }

    /// What the programs have printed since the last call; they print single words between angle brackets.
    std::string printed() {
        std::string words;
        // The position is kept between calls, and words are joined without a gap: "<a>" and "<b>"
        // give "ab". When no bracket is left it moves to the end of the log, so the next call
        // looks at newer lines only.
        for (; (seen = std::min(log.find('<', seen), log.size())) < log.size(); ++seen) {
            words += log.substr(seen + 1, log.find('>', seen) - seen - 1);
        }
        return words;
    }

    TriggerValue evaluate(std::string_view expression) { return executor.getObj(*Source(expression).term(), context); }

    TriggerExecutor executor;
    TriggerArg context;
    std::vector<Ref<TriggerConfigData>> written;
    std::string log;
    size_t seen = 0;
};

// Prints the loop index between angle brackets, so index 2 comes out of printed as "2".
constexpr auto PrintIndex = R"(print(addStr("<" addStr(convertInt2Str(getCurrentLoopIndex) ">"))))";

TEST_F(Triggers, AnIntArgumentIsStoredInTwoBytes) {
    BytesWriteStream out;
    // Only the last three bytes are compared; what stands before them in the stored call is not
    // checked here.
    Source("wait(7)").term()->writeBytesSimple(out);
    const std::vector<uint8_t> bytes = out.getByteArray();
    EXPECT_THAT(std::vector(bytes.end() - 3, bytes.end()), ElementsAre(0x81, 0x4A, 0x47));
}

TEST_F(Triggers, ACopyReportsAMissingStatementByItsListAndLeavesItMissing) {
    VornaSetting::needError = false;
    TriggerConfigData source;
    source.actions = Source(R"(print("a"))").calls();
    // Adds a null statement behind the valid one.
    source.actions->emplace_back();
    TriggerConfigData copy;
    copy.copy(source);
    EXPECT_THAT(log, HasSubstr("fieldName:actionsU"));
    ASSERT_EQ(copy.actions->size(), 2U);
    EXPECT_TRUE(copy.actions->at(0)->dataEquals(source.actions->at(0)));
    // Equal in content but a different object, so the copy is deep.
    EXPECT_NE(copy.actions->at(0), source.actions->at(0));
    EXPECT_FALSE(copy.actions->at(1));
}

TEST_F(Triggers, AShallowCopySharesTheListsOfStatementsAndArguments) {
    TriggerConfigData source;
    source.events = Source("print(1)").calls();
    source.actions = Source(R"(print("a"))").calls();
    TriggerConfigData shallow;
    shallow.shadowCopy(source);
    // All changes are made to the source after the copy, so the copy can show them only if it
    // shares the lists. The event statement serves merely as something to add.
    source.actions->emplace_back(source.events->at(0));
    source.conditions->push_back(source.events->at(0));
    source.actions->at(0)->args->clear();
    EXPECT_EQ(shallow.actions, source.actions);
    EXPECT_EQ(shallow.conditions->size(), 1U);
    EXPECT_TRUE(shallow.actions->at(0)->args->empty());

    const auto list = make<TriggerListData>();
    TriggerListData sharing;
    sharing.shadowCopy(*list);
    list->value->add(make<TriggerIntData>());
    EXPECT_EQ(sharing.value->size(), 1);
}

TEST_F(Triggers, TheTableHasItsNamesTypesAndBodies) {
    std::map<int, int> byType;
    int bodies = 0;
    for (int id = F::off; id < F::count; ++id) {
        ++byType[GameC::trigger->getFuncReturnType(id)];
        bodies += static_cast<bool>(GameC::trigger->getFuncMaker().get(id));
    }
    // The counts add up to 160 ids. With 129 bodies, 31 functions have none, so adding a function
    // or a body means changing these numbers.
    EXPECT_EQ(byType, (std::map<int, int>{
                          {1, 40}, {2, 9}, {3, 43}, {4, 25}, {5, 11}, {6, 11}, {7, 8}, {20, 4}, {21, 5}, {22, 4}}));
    EXPECT_EQ(bodies, 129);

    // This function is one without a body: it gives the zero of its type and logs its id, until an
    // entry added below supplies 9.
    EXPECT_EQ(evaluate("getGuideMainStep"), TriggerValue(0));
    EXPECT_THAT(log, HasSubstr("未找到的方法类型,Int,131"));
    TriggerFuncMaker own;
    own.put(F::GetGuideMainStep, make<TriggerFuncEntry>(TriggerObjectType::Int, [] { return TriggerValue(9); }));
    GameC::trigger->addFuncMaker(own);
    EXPECT_EQ(evaluate("add1Int(getGuideMainStep)"), TriggerValue(10));
}

TEST_F(Triggers, ExpressionsGiveTheirValues) {
    using namespace std::string_literals;
    // The edge cases hold the arithmetic to fixed results: int overflow wraps, dividing by zero
    // gives 0, and a remainder by zero gives the left operand. Float to int drops the fraction and
    // stops at the largest int for 3.0e9, yet infinity gives the smallest. equals tells int 5 from
    // long 5, while equalsFloat allows a small difference that greaterThanFloat still sees.
    const std::pair<const char*, TriggerValue> cases[] = {
        {"addInt(2147483647 1)", INT32_MIN},
        {"divInt(-2147483648 -1)", INT32_MIN},
        {"divInt(7 0)", 0},
        {"restInt(-7 3)", -1},
        {"restInt(7 0)", 7},
        {"absInt(-2147483648)", INT32_MIN},
        {"absFloat(-3)", 3.0f},
        {"convertLong2Int(2147483648L)", INT32_MIN},
        {"convertFloat2Int(-2.9)", -2},
        {"convertFloat2Int(3.0e9)", INT32_MAX},
        {"convertFloat2Int(divFloat(1.0 0.0))", INT32_MIN},
        {"mulLong(3000000000L subLong(0L 2L))", int64_t{-6000000000}},
        {"convertFloat2Str(1.0e8)", "1E+08"s},
        {"convertFloat2Str(0.25)", "0.25"s},
        {"convertBool2Str(true)", "True"s},
        {R"(addStr(getSVar("none") "b"))", "b"s},
        {"equals(5 5L)", false},
        {"equals(divFloat(0.0 0.0) divFloat(0.0 0.0))", true},
        {R"(equalsString(getSVar("a") getSVar("b")))", false},
        {"equalsFloat(1.0 1.0000005)", true},
        {"greaterThanFloat(1.0000005 1.0)", true},
        {"compareLong(1L 2L 5)", true},
        {"compareInt(1 1 6)", false},
        {"or(true not(1))", true},
        {"randomRange(4 4)", -1},
        {R"(print("void"))", {}},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(evaluate(expression), value) << expression;
    // Evaluating print for a value writes nothing, and reading a variable that was never set is
    // not reported.
    EXPECT_EQ(log, "");
}

TEST_F(Triggers, AFailingFunctionIsLoggedAndTheRunGoesOn) {
    // Each statement before the last one fails in its own way, so "end" proves that none of them
    // stops the program.
    define(1, "onInit", R"(setSVar("n" 5) setSVar("wrong" getSLong("n")) setSVar("literal" add1Int(2.5)) listAdd(3 3)
        runTrigger(99) breakLoop setSVar(getSVar("none") 1) showUI(3) print("<end>"))");
    start();
    EXPECT_EQ(printed(), "end");
    // "n" holds an int, so reading it as a long fails and yields a long zero, which is stored all
    // the same.
    EXPECT_EQ(executor.sVarDic.at("wrong"), TriggerValue(int64_t{0}));
    for (const char* line : {"getLongFuncValue出错", "不支持的数据类型,int,TriggerFloatData groupType:2 groupID:1",
                             "doActionFunc出错", "不该找不到配置,99", "function func_RunTrigger,need implement",
                             "breakLoop时，不是循环", "key不能为空", "function func_ShowUI,need implement"}) {
        EXPECT_THAT(log, HasSubstr(line));
    }
}

TEST_F(Triggers, AStatementWhoseEntryHasNoKindRunsNothingAndIsReported) {
    bool ran = false;
    TriggerFuncMaker own;
    own.put(F::GetGuideMainStep, make<TriggerFuncEntry>(0, [&] {
                ran = true;
                return TriggerValue();
            }));
    GameC::trigger->addFuncMaker(own);
    define(1, "onInit", R"(getGuideMainStep print("<end>"))");
    start();
    EXPECT_FALSE(ran);
    EXPECT_EQ(printed(), "end");
    EXPECT_THAT(log, HasSubstr("未找到的方法类型,void,131"));
}

TEST_F(Triggers, AnEntryRunsAsAStatementWhenItHasAKindOfValue) {
    int runs = 0;
    const TriggerFuncData func;
    for (const auto& [type, ran] : {std::pair{TriggerObjectType::Void, true},
                                    {TriggerObjectType::Int, true},
                                    {TriggerObjectType::String, true},
                                    {0, false},
                                    {TriggerObjectType::List, false},
                                    {TriggerObjectType::Unit, false}}) {
        // The difference shows that the body ran once or not at all for this kind, whatever ran
        // before.
        const int before = runs;
        const TriggerFuncEntry entry{type, [&] { return ++runs, TriggerValue(1); }};
        EXPECT_EQ(entry.doEver(executor, func, context), ran) << type;
        EXPECT_EQ(runs - before, ran ? 1 : 0) << type;
    }
}

TEST_F(Triggers, AnEntityLogsWhetherOrNotTheFrameworkLogIsOnAndDebugLinesOnlyWhenAsked) {
    const auto entity = make<LogicEntity>();
    // Leaves out whatever was logged while the fixture and the entity were being made.
    const size_t before = log.size();
    VornaSetting::needLog = VornaSetting::needDebugLog = VornaSetting::consoleNeedTimestamp = false;
    entity->log("a");
    entity->warnLog("b", 1);
    entity->errorLog("c");
    entity->debugLog("hidden");
    VornaSetting::needDebugLog = true;
    entity->debugLog("d");
    VornaSetting::needLog = true;
    // Put back by hand, since neither SetUp nor TearDown touches this setting.
    VornaSetting::needDebugLog = false;
    EXPECT_EQ(log.substr(before), "a \nb,1 \nc \nd \n");
}

TEST_F(Triggers, CollectionsKeepKindsApartAndRefuseABadIndex) {
    // The list grows to empty, 3, "x", "x". Removing "x" takes out the first one only, which
    // leaves three items, so index 3 is just past the end and is refused.
    define(1, "onInit", R"(setSVar("l" createList) listAdd(getSVar("l") getSVar("none")) listAdd(getSVar("l") 3)
        listAdd(getSVar("l") "x") listAdd(getSVar("l") "x") listRemoveObj(getSVar("l") "x") listRemove(getSVar("l") 3)
        setSVar("m" createMap) mapPut(getSVar("m") 0 1) mapPut(getSVar("m") 0 getSVar("none"))
        setSVar("s" createSet) setAdd(getSVar("s") 1) setAdd(getSVar("s") 1) setAdd(getSVar("s") 1L))");
    start();
    EXPECT_THAT(log, HasSubstr("indexOutOfBound"));
    // The order of the cases matters. mapRemove gives false for the key whose value is empty, yet
    // the map is empty afterwards. The set holds two items because int 1 and long 1 count as
    // different.
    const std::pair<const char*, TriggerValue> cases[] = {
        {R"(getListSize(getSVar("l")))", 3},
        {R"(listIndexOf(getSVar("l") "x"))", 2},
        {R"(listContains(getSVar("l") 3L))", false},
        {R"(getMapSize(getSVar("m")))", 1},
        {R"(mapRemove(getSVar("m") 0))", false},
        {R"(mapIsEmpty(getSVar("m")))", true},
        {R"(getSetSize(getSVar("s")))", 2},
        {R"(setRemove(getSVar("s") 1))", true},
        {R"(asMap(getSVar("l")))", {}},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(evaluate(expression), value) << expression;
}

TEST_F(Triggers, BranchesAndNestedLoopsRunInOrder) {
    define(1, "onInit",
           fmt::format(R"(if(false {{print("<no>")}}) if(false {{}} {{print("<else>")}})
        forLoop(2 {{ forLoop(3 {{ {0} }}) if(true {{ {0} }}) continueLoop print("<no>") }})
        while(true {{ print("<w>") breakLoop print("<no>") }})
        setLocalVar("l" createList) listAdd(getLocalVar("l") "<a>") listAdd(getLocalVar("l") "<b>")
        foreachList(getLocalVar("l") {{ print(getCurrentListElement) }})
        forLoop(9 {{ if(true {{ breakTrigger }}) }}) print("<no>"))",
                       PrintIndex));
    start();
    // The index printed in the if block is 0 in both outer passes, so the digits are 0120 twice,
    // not 0120 and 0121. breakTrigger ends the whole program from inside a loop and a block, so
    // the last print is never reached.
    EXPECT_EQ(printed(), "else01200120wab");
}

TEST_F(Triggers, AMillionPassesNeedNoStack) {
    // Passes or calls that end at once must not nest inside one another, or the stack would grow
    // with their number.
    define(1, "onInit", R"(forLoop(1000000 {}) forLoop(50000 { runTrigger(2) }) print("<done>"))");
    define(2, "", "");
    start();
    EXPECT_EQ(printed(), "done");
}

TEST_F(Triggers, ListenersHearByPriorityAndFilter) {
    define(1, "onUnitMove", R"(print("<low>"))").priority = 5;
    define(2, "onUnitMove(5)", R"(print(getEventStringArgs(1)) closeTrigger(1))").priority = 10;
    // Listed twice for the same event, this trigger runs twice each time it fires.
    define(3, "onUnitMove onUnitMove", R"(print("<mid>"))", "lessThanInt(getEventIntArgs(0) 6)").priority = 7;
    start();
    const auto fire = [&](std::vector<TriggerValue> args) {
        executor.triggerEvent(F::OnUnitMove, args);
        return printed();
    };
    // The filter wants 5 and the condition wants less than 6, so 6 reaches only the trigger that
    // has neither.
    EXPECT_EQ(fire({6}), "low");
    // Trigger 2 closes trigger 1 while the event is being handed out, yet trigger 1 still hears
    // this one; the closing shows from the next event on.
    EXPECT_EQ(fire({5, std::string("<high>")}), "highmidmidlow");
    executor.closeTrigger(3);
    // A long 5 does not match the filter's int 5, and the other two triggers are closed by now.
    EXPECT_EQ(fire({int64_t{5}, std::string("<long>")}), "");
    // An empty first argument does get past the filter.
    EXPECT_EQ(fire({{}, std::string("<none>")}), "none");
    EXPECT_THAT(log, HasSubstr("checkEventMatch出错"));
}

TEST_F(Triggers, ACalledTriggerHoldsItsCallerWhileItWaits) {
    define(1, "onInit",
           R"(setLocalVar("mine" "<leak>") runTrigger(2) runTriggerAbs(2) print("<back>") wait(0) print("<zero>")
        waitUtil(getSBoolean("go") 100) print("<go>"))");
    // The false condition stops runTrigger, while runTriggerAbs runs the actions regardless.
    // Locals belong to one run, so the caller's "mine" reads as empty here and "leak" is not
    // printed.
    define(2, "", R"(print(getLocalString("mine")) wait(1000) print("<woke>"))", "not(true)");
    start();
    const auto frames = [&](int count, int delay) {
        while (count-- > 0) executor.onFrame(delay);
        return printed();
    };
    // 62 frames of 16 ms make 992 ms, short of the 1000 waited for; the next reaches 1008. The
    // caller resumes in that same frame, but its wait(0) still puts "zero" off to a later one.
    EXPECT_EQ(frames(62, 16), "");
    EXPECT_EQ(frames(1, 16), "wokeback");
    EXPECT_EQ(frames(5, 100), "zero");
    // Set from outside the program, as the wait reads the variable anew while it runs.
    executor.sVarDic["go"] = true;
    EXPECT_EQ(frames(1, 100), "go");
}

TEST_F(Triggers, TheGuideRunsATutorial) {
    define(1, "onGameStart", R"(print("<welcome>") openTrigger(2))").groupID = 0;
    // Closed at first, so its interval gives no hint until trigger 1 opens it.
    define(2, "onInterval(500)", R"(print("<hint>"))").isOpen = false;
    define(3, "onTriggerGMCommand(1)", R"(closeTrigger(2) print("<done>"))");
    // Only the table is filled; the guide made by the factory runs the programs here, not the
    // fixture's executor.
    install();
    GameC::factory = make<GameFactoryControl>();
    const Ref<GuideControl> guide = GameC::factory->createGuideControl();
    guide->construct();
    guide->init();
    guide->triggerEvent(F::OnGameStart);
    // 11 ticks of 100 ms make 1100 ms, enough for two intervals of 500.
    for (int frame = 0; frame < 11; ++frame) TimeDriver::instance.tick(100);
    guide->triggerEvent(F::OnTriggerGMCommand, std::vector<TriggerValue>{1});
    // The same span again brings no hint, as the command has closed trigger 2.
    for (int frame = 0; frame < 11; ++frame) TimeDriver::instance.tick(100);
    EXPECT_EQ(printed(), "welcomehinthintdone");
    guide->dispose();
    guide->triggerEvent(F::OnGameStart);
    EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace Vorna
