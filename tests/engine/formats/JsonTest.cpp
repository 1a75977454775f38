/*
 * Checks the JSON mapper, writer and data tree by their exact texts and error messages. Most
 * mapper tests turn a text into a record or a record into text, using the sample house or the
 * small structs declared here. The members named in BOOST_DESCRIBE_CLASS are what the mapper reads
 * and writes. Custom conversions are registered globally, so the test that adds them also removes
 * them.
 */
#include <gmock/gmock.h>

#include "tests/engine/formats/SampleRecords.h"
#include "vorna-framework/engine/core/JsonMapper.h"

namespace {

using namespace samples;
using namespace testing;
using VornaEngine::Ref;

// Matches a callable that throws a JsonException whose message contains the text, so a case needs
// to give only the telling part.
auto Fails(const std::string& text) { return ThrowsMessage<JsonException>(HasSubstr(text)); }

TEST(Json, ARecordComesBackAsExactlyTheSameText) {
    const auto house = JsonMapper::ToObject<House>(houseJson);
    EXPECT_EQ(house->name, "剑😀\"\\/\n\x7F");
    // An empty string and null stay apart: team holds "", while slots holds nothing.
    EXPECT_TRUE(house->team == "" && !house->slots && house->coins.v() == 12 && house->counts.get("Count") == 4);
    EXPECT_EQ(JsonMapper::ToJson(house), houseJson);
    EXPECT_THAT(JsonMapper::ToJson(house, false, true), HasSubstr("剑😀"));
}

TEST(Json, NumberForms) {
    // Doubles get 15 significant digits, and a whole one keeps ".0" unless it is written with an
    // exponent. Floats, below, get 7 digits and no ".0", so 16777216 comes out as 1.677722E+07.
    EXPECT_EQ(JsonMapper::ToJson(std::vector{100.0, 0.1, 123456789.123456789, 1e15, 0.00001, -0.0001}),
              "[100.0,0.1,123456789.123457,1E+15,1E-05,-0.0001]");
    EXPECT_EQ(JsonMapper::ToJson(std::vector{3.0f, 0.1f, 16777216.0f}), "[3,0.1,1.677722E+07]");
    EXPECT_THROW(JsonMapper::ToJson(std::vector{std::nan("")}), JsonException);
    EXPECT_THROW(JsonMapper::ToJson(std::vector{HUGE_VALF}), JsonException);
    // Rounded to 15 digits this would be 1.79769313486232E+308, which is above the largest double
    // and could not be read back. The writer has to spend more digits here.
    const std::vector largest{std::numeric_limits<double>::max()};
    EXPECT_EQ(*JsonMapper::ToObject<std::vector<double>>(JsonMapper::ToJson(largest)), largest);
}

TEST(Json, ReadingIsLenientAboutMembersAndSyntax) {
    // One text holds all the leniencies: comments, single quotes, a vertical tab as space, an
    // unknown member whose number fits no integer type, null for a list, and junk after the
    // closing brace.
    const auto house = JsonMapper::ToObject<House>(
        "/* a */ {'new':{'x':[1,{},99999999999999999999]}, // b\n\v'coins':3,'speed':3,'grid':null,'time':1} junk");
    EXPECT_TRUE(house->coins.v() == 3 && house->speed == 3 && house->time == 1);
    EXPECT_TRUE(house->level == 1 && house->name == "unnamed");
    EXPECT_FALSE(JsonMapper::ToObject<House>(" \n"));

    // Reading an id moves the counter for new records past it, so that a record made later cannot
    // get the same id: 900000 is read and the next one is 900001.
    JsonMapper::ToObject<Room>(R"({"serialID":900000})");
    EXPECT_EQ(Room().serialID(), 900001);
}

TEST(Json, BadTextFailsWithItsReason) {
    // An unexpected punctuation token is reported by its character code, 125 being the closing
    // brace. The large numbers are one past the range: 2147483648 no longer fits an int and is
    // typed long, which even a double member refuses.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"5", "Invalid token 'Number' in input string"},
        {R"({"level":1,})", "Invalid token '125'"},
        {R"({"level" 1})", "Invalid token 'Number'"},
        {R"({"level":01})", "Invalid character '1'"},
        {R"({"name":"\x"})", "Invalid character 'x'"},
        {R"({"level":剑})", "Invalid character '剑'"},
        {R"({"level":null})", "Can't assign null to an instance of type int"},
        {R"({"level":1.0})", "Can't assign value '1.0' (type double) to type int"},
        {R"({"level":"1"})", "Can't assign value '1' (type string) to type int"},
        {R"({"level":2147483648})", "(type long) to type int"},
        {R"({"luck":2147483648})", "(type long) to type double"},
        {R"({"time":9223372036854775808})", "(type unsigned long) to type long"},
        {R"({"time":99999999999999999999})", "(type double) to type long"},
        {R"({"name":5})", "(type int) to type string"},
        {R"({"rooms":[]})", "can't act as an array"},
        {R"({"rooms":{"3x":null}})", "Can't use '3x'"},
        {R"({"other":)" + std::string(100'000, '['), "Max allowed object depth"},
    };
    for (const auto& test : cases) EXPECT_THAT([&] { JsonMapper::ToObject<House>(test.first); }, Fails(test.second));
    // Starts at 1 because an empty text is no error but gives null. Each longer cut, up to one
    // character short of the whole, must fail with the same reason.
    for (size_t length = 1; length < houseJson.size(); ++length) {
        EXPECT_THAT([&] { JsonMapper::ToObject<House>(houseJson.substr(0, length)); },
                    Fails("Input doesn't evaluate to proper JSON text"));
    }
}

struct Link {
    Ref<Link> next;
    BOOST_DESCRIBE_CLASS(Link, (), (next), (), ())
};

TEST(Json, WhateverDepthCanBeWrittenCanBeRead) {
    Ref<Link> chain;
    // Builds 100 nested objects, the deepest that can be written. Wrapping the chain in one more
    // Link makes 101, and the writer refuses it.
    for (int i = 0; i < 100; ++i) chain = make<Link>(Link{chain});
    EXPECT_TRUE(JsonMapper::ToObject<Link>(JsonMapper::ToJson(chain)));
    EXPECT_THAT([&] { JsonMapper::ToJson(Link{chain}); }, Fails("Max allowed object depth reached"));
}

TEST(Json, WriterChecksStructureAndIndents) {
    EXPECT_THAT([] { JsonMapper::ToJson(5); }, Fails("Can't add a value here"));
    // The same writer goes on after both refusals, so a refused call must leave its state as it
    // was; otherwise WriteObjectEnd would fail.
    JsonWriter writer;
    writer.WriteObjectStart();
    EXPECT_THAT([&] { writer.WriteArrayStart(); }, Fails("Expected a property"));
    EXPECT_THAT([&] { writer.WriteArrayEnd(); }, Fails("Can't close an array here"));
    writer.WriteObjectEnd();
    EXPECT_THAT([&] { writer.Write(1); }, Fails("A complete JSON symbol has already been written"));

    EXPECT_EQ(JsonMapper::ToJson(JsonData::parse(R"({"abc":[1],"d":2})"), true),
              "\n{\n    \"abc\" : [\n        1\n    ],\n    \"d\"   : 2\n}");
    // The literal is split because "\xFFb" would be read as one hex escape. The cut-off sequence
    // E5 89 becomes a single replacement character, not one for each byte.
    EXPECT_EQ(JsonMapper::ToJson(std::vector<std::string>{"a\xFF"
                                                          "b\xE5\x89"}),
              R"(["a\uFFFDb\uFFFD"])");
}

struct Request {
    virtual ~Request() = default;
    Mood mood = Mood::Calm;
    BOOST_DESCRIBE_CLASS(Request, (), (mood), (), ())
};

struct MailRequest : Request {
    int eid = 3;
    BOOST_DESCRIBE_CLASS(MailRequest, (Request), (eid), (), ())
};

/// Only ever written as its base.
struct CodeRequest : MailRequest {
    std::string code = "VIP";
    BOOST_DESCRIBE_CLASS(CodeRequest, (MailRequest), (code), (), ())
};

struct Outbox {
    std::vector<Ref<Request>> requests;
    BOOST_DESCRIBE_CLASS(Outbox, (), (requests), (), ())
};

/// Never mapped as itself.
struct DraftRequest : Request {
    int draft = 1;
    BOOST_DESCRIBE_CLASS(DraftRequest, (Request), (draft), (), ())
};

/// Enters the requests as a program that reads them somewhere would.
[[maybe_unused]] const auto readsRequests = [] {
    // The empty texts give null. What counts is that naming the types here makes their member
    // lists known, which the test below needs to write them through a Ref<Request>.
    return std::pair{JsonMapper::ToObject<MailRequest>(""), JsonMapper::ToObject<CodeRequest>("")};
};

TEST(Json, RunTimeTypesAndCustomConversions) {
    const Ref<Request> request = make<MailRequest>();
    EXPECT_EQ(JsonMapper::ToJson(request), R"({"eid":3,"mood":1})");
    const CodeRequest code;
    EXPECT_EQ(JsonMapper::ToJson(static_cast<const Request&>(code)), R"({"code":"VIP","eid":3,"mood":1})");
    EXPECT_EQ(JsonMapper::ToJson(Outbox{{request, make<CodeRequest>(), make<Request>()}}),
              R"({"requests":[{"eid":3,"mood":1},{"code":"VIP","eid":3,"mood":1},{"mood":1}]})");
    // DraftRequest is reached only through its base, and no mapper call names it, so there is no
    // member list to find at run time.
    EXPECT_THAT([] { JsonMapper::ToJson(Outbox{{make<DraftRequest>()}}); }, Fails("has no member list"));

    JsonMapper::RegisterExporter<Mood>([](const Mood&, JsonWriter& writer) { writer.Write("calm"); });
    JsonMapper::RegisterImporter<Mood>([](const JsonData&) { return Mood::Angry; });
    // The text holds "calm", but the importer ignores it and returns Angry, which shows that it
    // ran. The eid of the derived record is unknown to Request and is skipped.
    EXPECT_EQ(JsonMapper::ToObject<Request>(JsonMapper::ToJson(request))->mood, Mood::Angry);
    JsonMapper::UnregisterExporters();
    JsonMapper::UnregisterImporters();
}

TEST(JsonData, KeepsTheOrderOfMembersAndRefusesMisuse) {
    JsonData data;
    // The first use decides the kind: an index by name makes a dictionary, Add makes a list.
    // Assigning z again replaces its value and keeps its place in front.
    data["z"] = 1;
    data["a"].Add("剑");
    data["z"] = true;
    EXPECT_EQ(data.ToJson(), R"({"z":true,"a":["\u5251"]})");
    // Equality ignores the order of members, and of two members with the same name the later one
    // counts.
    EXPECT_TRUE(data == JsonData::parse(R"({"a":0,"z":true,"a":["剑"]})"));
    EXPECT_THAT([&] { data["a"]["x"]; }, Fails("Instance of JsonData is not a dictionary"));
    EXPECT_THAT([&] { data.Add(1); }, Fails("Instance of JsonData is not a list"));
    EXPECT_THAT([&] { data.Remove("q"); }, Fails("The specified key was not found"));
    EXPECT_THROW(static_cast<void>(static_cast<int>(data["z"])), JsonException);
}

}  // namespace
