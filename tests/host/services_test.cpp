// The host's smaller services: archive, bus, chance, texts, guide, sound, display and platform.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/archive.h"
#include "host/bus.h"
#include "host/data_error.h"
#include "host/diagnostics.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/guide.h"
#include "host/json_writer.h"
#include "host/messages.h"
#include "host/options.h"
#include "host/platform.h"
#include "host/random.h"
#include "host/sound.h"
#include "host/texts.h"
#include "host/value.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A small record with an enum and a point, nested in Board to take the archive through more than
// one level.
struct Tile {
  enum class Side { Front, Back };

  Side side = Side::Front;
  Vec2 at;

  bool operator==(const Tile&) const = default;
  // Hands each field with its key to whatever visitor comes in. Being a template over the visitor,
  // the one list can serve writing and reading, so the two cannot drift apart.
  template <class A>
  void Fields(A& a) {
    a("side", side);
    a("at", at);
  }
};

// Holds one field of each kind that these tests send through the archive. The defaults 3 and 9
// differ from zero and empty, so a field left alone can be told from one that was reset.
struct Board {
  int moves = 3;
  std::string name;
  std::optional<double> best = 9;
  std::vector<bool> lit;
  std::array<int, 2> dials{};
  std::map<int, Tile> tiles;
  std::set<std::string> seen;
  Value extra;

  bool operator==(const Board&) const = default;
  template <class A>
  void Fields(A& a) {
    a("moves", moves);
    a("name", name);
    a("best", best);
    a("lit", lit);
    a("dials", dials);
    a("tiles", tiles);
    a("seen", seen);
    a("extra", extra);
  }
};

TEST(ArchiveTest, AStructSurvivesTheWayThroughJson) {
  // The empty optional matters because its default is 9: were it merely left out of the JSON,
  // loading would keep the 9. The negative map key has to come back from text, and 0.1 and 1e-9
  // have to return exactly.
  const Board saved{-7,    "Алёна", std::nullopt, {true, false}, {4, 5}, {{-2, {Tile::Side::Back, {0.1, 1e-9}}}},
                    {"a"}, "raw"};
  Board loaded;
  ASSERT_TRUE(FromValue(*ParseJson(ToJson(ToValue(saved))), loaded));
  EXPECT_EQ(loaded, saved);
}

// An unknown key is passed over and a missing one leaves its field as it was, so files with fewer
// or more fields than the struct still load.
TEST(ArchiveTest, MissingFieldsKeepTheirDefaults) {
  Board board;
  ASSERT_TRUE(FromValue(*ParseJson(R"({"name":"x","of_a_later_version":1})"), board));
  EXPECT_EQ(board.moves, 3);
  EXPECT_EQ(board.name, "x");
}

TEST(ArchiveTest, AWrongTypeFailsTheLoadAndChangesNothing) {
  // Among the wrong values: 3e9 is whole but above the largest int, 2147483647; an array of two
  // refuses one element; and a map with int keys refuses the key "x".
  for (const std::string field :
       {R"("moves":"1")", R"("moves":1.5)", R"("moves":3e9)", R"("moves":null)", R"("lit":[1])", R"("best":true)",
        R"("dials":[1])", R"("tiles":{"x":{}})", R"("tiles":{"1":[]})"}) {
    Board board;
    EXPECT_FALSE(FromValue(*ParseJson(R"({"name":"x",)" + field + "}"), board)) << field;
    // The valid name "x" comes before the faulty field. A loader that assigned fields as it read
    // them would leave it behind, so comparing with a fresh Board shows that nothing is stored
    // until everything fits.
    EXPECT_EQ(board, Board()) << field;
  }
}

TEST(ArchiveTest, ANumberThatJsonLacksDoesNotSpoilTheSave) {
  Tile tile;
  // JSON has no spelling for NaN or infinity. Whatever is written in their place must still read
  // back as a number, or the whole load would fail.
  EXPECT_TRUE(FromValue(*ParseJson(ToJson(ToValue(Tile{.at = {NAN, INFINITY}}))), tile));
}

// A save is written as it always was, so that the files of older versions compare equal to new ones.
TEST(ValueTest, WritesJsonOnOneLine) {
  // 9007199254740993 is 2 to the 53rd plus 1, which no double can hold, so it is already
  // 9007199254740992 when written. The invalid byte ff turns into the replacement character, the
  // bytes ef bf bd, and record keys come out sorted.
  const std::vector<std::pair<Value, std::string>> cases{
      {Value(), "null"},
      {Value(true), "true"},
      {Value(-3), "-3"},
      {Value(0.1), "0.1"},
      {Value(1e21), "1e+21"},
      {Value(9007199254740993.0), "9007199254740992"},
      {Value(-1.5e-7), "-1.5e-07"},
      {Value(NAN), "0"},
      {Value(""), "\"\""},
      {Value("Алёна \"quoted\" \\ tab\t\x01"), "\"Алёна \\\"quoted\\\" \\\\ tab\\t\\u0001\""},
      {Value("broken \xff"), "\"broken \xef\xbf\xbd\""},
      {Value(Value::List{}), "[]"},
      {Value(Value::Record{}), "{}"},
      {Value(Value::List{1, "a", Value::List{Value()}, Value::Record{{"k", false}}}), "[1,\"a\",[null],{\"k\":false}]"},
      {Value(Value::Record{{"b", 2}, {"a\n", Value::Record{}}, {"c", Value::List{}}}),
       "{\"a\\n\":{},\"b\":2,\"c\":[]}"},
  };
  for (const auto& [value, json] : cases) {
    EXPECT_EQ(ToJson(value), json);
    // Indentation by 2 may change only the blanks. Both sides are parsed texts, so values that
    // JSON cannot carry, such as NaN, compare equal here too.
    EXPECT_EQ(ParseJson(ToJson(value)), ParseJson(ToJson(value, 2))) << json;
  }
}

// A text is read straight into a value, as the library would read it into its own tree.
TEST(ValueTest, ParsingTakesWhatJsonIsAndRefusesWhatItIsNot) {
  // Builds as many opening as closing brackets, so the text is well formed at any depth and only
  // the limit on nesting can refuse it.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // The key "b" comes twice. The later value replaces the earlier one whole; the list and the
  // record are not merged.
  EXPECT_EQ(ParseJson(R"({"b": [1, -2.5, 18446744073709551615, true, null, "\u00e9"], "a": {}, "b": {"x": []}})"),
            Value(Value::Record{{"a", Value::Record{}}, {"b", Value::Record{{"x", Value::List{}}}}}));
  // Numbers are doubles, so 18446744073709551615 is rounded to the nearest one, and the expected
  // value is written as a double literal for that reason.
  EXPECT_EQ(ParseJson(R"([1, -2.5, 18446744073709551615, true, null, "\u00e9", {}])"),
            Value(Value::List{1, -2.5, 18446744073709551615.0, true, Value(), "\u00e9", Value::Record{}}));
  EXPECT_EQ(ParseJson(" 7 "), Value(7));
  EXPECT_TRUE(ParseJson(nested(65)));  // The outermost and 64 within it.
  EXPECT_FALSE(ParseJson(nested(66)));
  // Reading is stricter than writing: the byte ff, which ToJson replaces, makes a text invalid
  // here.
  for (const std::string text : {"", "{", "[1,]", "1 2", "{\"a\" 1}", "\"\xff\"", "nul", "[1] x"}) {
    EXPECT_FALSE(ParseJson(text)) << text;
  }
}

// What the library makes of a text, as a value: the reference that the game's own reader is held to.
std::optional<Value> AsTheLibraryReadsIt(const std::string& text) {
  // Checked first because parse throws on a bad text; after this, the call at the end has valid
  // input.
  if (!nlohmann::json::accept(text)) return std::nullopt;
  // A std::function rather than a plain lambda, since the conversion calls itself for the items of
  // lists and records and needs a name to do so.
  const std::function<Value(const nlohmann::json&)> convert = [&](const nlohmann::json& json) -> Value {
    if (json.is_boolean()) return json.get<bool>();
    // Takes signed, unsigned and floating numbers alike, since a Value keeps them as doubles.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
      Value::List list;
      for (const nlohmann::json& item : json) list.push_back(convert(item));
      return list;
    }
    if (json.is_object()) {
      Value::Record record;
      for (const auto& [key, item] : json.items()) record[key] = convert(item);
      return record;
    }
    // What is left is null, and a default Value stands for it.
    return {};
  };
  return convert(nlohmann::json::parse(text));
}

// Damaged profiles are told from whole ones by this, so it takes and refuses exactly what the library does: every
// tricky text below, and every cut and every changed byte of a small profile.
TEST(ValueTest, ParsingAgreesWithTheLibraryOnWhatIsJson) {
  const std::vector<std::string> numbers = [] {
    std::vector<std::string> words;
    // The words are parted by blanks alone, so each number, good or bad, becomes a text of its
    // own.
    std::istringstream text(
        "-0 -0.0 0.5e-3 1E+2 1e400 -1e400 1e-400 01 1. .5 - +1 1e 1e+ 0x10 NaN Infinity "
        "9223372036854775808 -9223372036854775809 123456789012345678901234567890");
    for (std::string word; text >> word;) words.push_back(word);
    return words;
  }();
  const std::vector<std::string> escapes{R"("\u0000")", R"("\uD83D\uDE00")", R"("\uD83D")",
                                         R"("\uDE00")", R"("\uD83Dx")",      R"("\u00e9\u00E9")",
                                         R"("\u12")",   R"("\x")",           R"("\/\b\f\n\r\t\"\\")"};
  // Of UTF-8: a good two-byte and four-byte character, overlong forms, a surrogate, one past U+10FFFF, cut short.
  const std::vector<std::string> bytes{"\"\x7f\"",     "\"\x1f\"",         "\"\xC3\xA9\"",     "\"\xF0\x9F\x98\x80\"",
                                       "\"\xC0\xAF\"", "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
                                       "\"\xE2\x82\"", "\"\x80\""};
  // Begins with a whole and a cut byte order mark. The form feed is no blank in JSON. The last
  // three contain a zero byte, so their lengths are given; built from the pointer alone they would
  // end at it.
  const std::vector<std::string> shapes{"\xEF\xBB\xBF{}",
                                        "\xEF\xBB{}",
                                        " \t\r\n[ ] ",
                                        "\f[]",
                                        R"({"a":1,"a":2})",
                                        R"({"a":1,})",
                                        R"({1:2})",
                                        "[1,,2]",
                                        "truefalse",
                                        "[true false]",
                                        "nulll",
                                        std::string("[\"a\0b\"]", 7),
                                        std::string("[1]\0", 4),
                                        std::string("[1] \0x", 6)};
  std::vector<std::string> texts;
  for (const std::vector<std::string>* kind : {&numbers, &escapes, &bytes, &shapes}) {
    texts.insert(texts.end(), kind->begin(), kind->end());
  }
  const std::string profile =
      R"({"content":{"bbt":{},"gamemode":2,"name":"Ann \u00e9","progress":{"std":{"common":{"chapter":"level1",)"
      R"("hinttimer":12.5},"see_intro":{"done":1,"found":[{"item":"key","task":-3}],"start":0}}},"x":[true,null]},)"
      R"("format":1})";
  texts.push_back(profile);
  // For each position there is one text cut off just before it and ten with that byte replaced.
  // Quotes, brackets and the backslash alter the structure, while 80 and the zero byte are out of
  // place anywhere.
  for (std::size_t at = 0; at < profile.size(); ++at) {
    texts.push_back(profile.substr(0, at));
    for (const char by : {'"', '\\', '1', '}', ']', ',', ' ', 'e', '\x80', '\0'}) {
      std::string changed = profile;
      changed[at] = by;
      texts.push_back(changed);
    }
  }
  // Both sides are optionals, so this compares the verdict and, where a text is accepted, the
  // value as well.
  for (const std::string& text : texts) EXPECT_EQ(ParseJson(text), AsTheLibraryReadsIt(text)) << text;
}

// Fields come in any order and are kept in the order of their names, which is how a file lists them.
TEST(ValueTest, ARecordKeepsItsFieldsInTheOrderOfTheirNames) {
  // The repeated "m" must take up one place only: the single erase further down leaves no "m" to
  // be found.
  Value::Record record{{"m", 1}, {"b", 2}, {"m", 3}};
  record["z"] = 4;
  record["a"] = 5;
  record["b"] = 6;
  // emplace does not overwrite. The field "z" keeps its 4, as the JSON below shows, while
  // assignment through the brackets did replace the 2 of "b" with 6.
  EXPECT_FALSE(record.emplace("z", 7).second);
  EXPECT_TRUE(record.emplace("c", 8).second);
  EXPECT_EQ(record.erase("m"), 1U);
  EXPECT_EQ(record.erase("q"), 0U);
  EXPECT_EQ(ToJson(record), R"({"a":5,"b":6,"c":8,"z":4})");
  EXPECT_EQ(record, (Value::Record{{"z", 4}, {"c", 8}, {"b", 6}, {"a", 5}}));
  EXPECT_TRUE(record.contains("c"));
  EXPECT_EQ(record.find("m"), record.end());
  // Through a Value a missing field is a null pointer, not an end iterator, so a caller has to
  // check before following it.
  const Value held(record);
  EXPECT_EQ(*held.Find("b"), Value(6));
  EXPECT_EQ(held.Find("m"), nullptr);
}
// Its fields are visited out of the order of their names and one name comes twice, which a writer
// that simply wrote what it is handed would get wrong.
struct Shelf {
  std::map<int, std::string> slots;
  std::optional<Vec2> at;
  std::string label;
  std::vector<std::optional<bool>> marks;
  Value extra;

  template <class A>
  void Fields(A& a) {
    a("slots", slots);
    a("label", label);
    a("at", at);
    a("marks", marks);
    a("extra", extra);
    a("label", extra);  // Of two of a name, the first is kept.
  }
};

// Goes from the struct to text without a Value in between; ToJson(ToValue(shelf)) is the longer
// way that it is compared with.
std::string WrittenAsJson(const Shelf& shelf) {
  JsonWriter json;
  archive::Write(shelf, json);
  return json.Take();
}

// What is written straight into JSON is what the JSON of its value would be: fields in the order of their names,
// keys of numbers too, and what a value leaves out.
TEST(JsonWriterTest, WritesWhatTheValueWould) {
  // The keys 2, 10 and -1 lie in the map as -1, 2, 10, but as names they sort as -1, 10, 2. The
  // other cases cover an empty optional inside a list, invalid UTF-8, and a nested record given
  // out of order.
  const std::vector<Shelf> cases{
      {},
      {.slots = {{2, "b"}, {10, "a"}, {-1, "\x01"}}, .at = Vec2{0.5, -3}, .label = "d\"x", .marks = {true, {}, false}},
      {.label = "\xff\xfe", .extra = Value::Record{{"y", Value::List{}}, {"x", Value::Record{}}}},
  };
  for (const Shelf& shelf : cases) EXPECT_EQ(WrittenAsJson(shelf), ToJson(ToValue(shelf)));
}

// Handlers here drop themselves and others, send again and subscribe anew while a send is still
// under way.
TEST(BusTest, SubscriptionsMayChangeDuringASend) {
  Bus bus;
  std::string calls;
  Subscription first;
  Subscription second;
  Subscription late;
  first = bus.Subscribe<CheatKey>([&](const CheatKey& key) {
    calls += "first" + std::to_string(key.code) + " ";
    // The handler goes on using its captures after giving up its own subscription, so the bus must
    // keep a running function alive until it returns.
    first.reset();
    second.reset();
    // Both subscriptions are gone by now, so this inner send reaches the third handler alone and
    // adds "2". Had the first still been listening, it would call itself without end.
    bus.Send(CheatKey{2});
    late = bus.Subscribe<CheatKey>([&] { calls += "late "; });
  });
  second = bus.Subscribe<CheatKey>([&] { calls += "second "; });
  const Subscription third = bus.Subscribe<CheatKey>([&](const CheatKey& key) { calls += std::to_string(key.code); });
  // Events are told apart by type: none of these handlers listens for BackButton, so nothing is
  // added.
  bus.Send(BackButton{});
  bus.Send(CheatKey{1});
  // After "first1 " come the 2 of the inner send and the 1 of the outer one. The second handler is
  // skipped although it was subscribed when the send began, and the late one has to wait for the
  // next send.
  EXPECT_EQ(calls, "first1 21");
  bus.Send(CheatKey{3});
  EXPECT_EQ(calls, "first1 213late ");
}

TEST(RandomTest, ASeedFixesTheDrawsAndBothEndsComeUp) {
  Random one(7);
  Random other(1);
  // Seeding again must wipe out the state made from 1; from here on both generators give the same
  // draws.
  other.Seed(7);
  std::set<int> drawn;
  std::set<int> drawn_except;
  // Two hundred draws from four numbers make a missed one all but impossible, and the fixed seed
  // makes each run the same.
  for (int i = 0; i < 200; ++i) {
    const int number = one.Between(-1, 2);
    ASSERT_EQ(number, other.Between(-1, 2));
    drawn.insert(number);
  }
  for (int i = 0; i < 200; ++i) drawn_except.insert(one.BetweenExcept(1, 4, 2));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
  EXPECT_THAT(drawn_except, ElementsAre(1, 3, 4));
  // With 1 as the whole range and also the exception, nothing else is left to draw, so the
  // excepted number itself comes back instead of an endless search.
  EXPECT_EQ(one.BetweenExcept(1, 1, 1), 1);
}

// Gives each test an empty asset folder of its own and an engine that is built on first use, so
// that files and options can be prepared beforehand.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest() : root_(fs::temp_directory_path() / "casebook-test-XXXXXX") {
    EXPECT_TRUE(mkdtemp(root_.data()));
    // The folder takes the place of "assets/": what Put writes as strings/a.xml is loaded as
    // assets/strings/a.xml.
    options.asset_dirs = {root_};
  }
  ~ServicesTest() override { fs::remove_all(root_); }

  // Creates the folders on the way and replaces a file already there, which some tests use to mend
  // or vary a file between loads.
  void Put(const std::string& below_assets, const std::string& content) {
    const fs::path file = fs::path(root_) / below_assets;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << content;
  }

  // Options must be set before the first call, because the engine is made from them at that point
  // and then kept for the rest of the test.
  Engine& engine() {
    if (!engine_) engine_ = std::make_unique<Engine>(options);
    return *engine_;
  }

  Options options;

 private:
  std::string root_;
  std::unique_ptr<Engine> engine_;
};

// Parameters count from 1. The first text lies in a subfolder, so loading has to go down into
// folders as well.
TEST_F(ServicesTest, TextsTakeParametersAndRecordUnknownIds) {
  Put("strings/deep/a.xml", R"(<strings><!-- A note. --><s id="time">{2} of {1}, {3}{x}</s></strings>)");
  Put("strings_ce/b.xml", R"(<strings><s id="bonus">More</s></strings>)");
  std::vector<std::string> faults;
  engine().diagnostics.Listen([&](const Diagnostics::Entry& entry) { faults.push_back(entry.text); });
  Texts& texts = engine().texts;
  texts.Load("assets/strings");
  // Loading the same folder again must do nothing; reading it anew would meet "time" as a
  // duplicate id.
  texts.Load("assets/strings");
  // {1} becomes "ten" and {2} becomes the text "{1}", which is not filled in a second time. {3}
  // has no parameter and vanishes, while {x} is no number and stays as written.
  EXPECT_EQ(texts.Get("time", {"ten", "{1}"}), "{1} of ten, {x}");
  // The id is defined in strings_ce, whose name merely begins like the folder that was loaded.
  // Asking with Has records no fault.
  EXPECT_FALSE(texts.Has("bonus"));
  EXPECT_EQ(texts.Get(""), "");
  texts.Get("bonus");
  // Only the Get of an unknown id is recorded; the empty id gives an empty text in silence.
  EXPECT_THAT(faults, ElementsAre("bonus"));
}

TEST_F(ServicesTest, ADerivedIdKeepsItsLineAndLeavesTakenIdsAlone) {
  Put("strings/a.xml", R"(<strings><s id="a">One</s><s id="b">Two</s><s id="b_copy">Own</s></strings>)");
  Texts& texts = engine().texts;
  texts.Load("assets/strings");
  // The function is given an id and returns the one to derive from it, or an empty string for
  // none. So "a" yields a_copy, "b" yields b_copy, which is taken and keeps "Own", and b_copy
  // yields nothing.
  texts.Derive([](const std::string& id) { return id.ends_with("_copy") ? std::string() : id + "_copy"; });
  EXPECT_EQ(texts.Get("a_copy"), "One");
  EXPECT_EQ(texts.Get("b_copy"), "Own");
  EXPECT_FALSE(texts.Has("b_copy_copy"));
}

TEST_F(ServicesTest, AWrongTextFileIsNamedWithItsLine) {
  Put("strings/a.xml", R"(<strings><s id="x">One</s></strings>)");
  // For the repeated id the expected reason is "a.xml:1", the place of its first definition, so
  // that message must name both places.
  for (const auto& [line, reason] : std::map<std::string, std::string>{{R"(<s id="x">Two</s>)", "a.xml:1"},
                                                                       {"<s>Two</s>", "needs \"id\""},
                                                                       {R"(<t id="y"/>)", "expected <s>"},
                                                                       {R"(<s id="y">Two</t>)", "mismatch"}}) {
    Put("strings/b.xml", "<strings>\n" + line + "\n</strings>");
    EXPECT_THAT([&] { engine().texts.Load("assets/strings"); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("b.xml:2"), HasSubstr(reason))));
  }
}

// Of a table that failed, nothing stays: once mended it loads whole. An id of another table counts as taken too.
TEST_F(ServicesTest, ATextTableJoinsTheOthersWholeOrNotAtAll) {
  Put("strings/a.xml", R"(<strings><s id="x">One</s></strings>)");
  Put("strings_ce/a.xml", R"(<strings><s id="y">Two</s></strings>)");
  // The file a.xml beside it is sound, but this one closes <s> with </t>, so the id "y" must be
  // dropped along with it.
  Put("strings_ce/b.xml", R"(<strings><s id="z">Three</t></strings>)");
  Texts& texts = engine().texts;
  texts.Load("assets/strings");
  EXPECT_THROW(texts.Load("assets/strings_ce"), DataError);
  EXPECT_FALSE(texts.Has("y"));

  Put("strings_ce/b.xml", R"(<strings><s id="z">Three</s></strings>)");
  texts.Load("assets/strings_ce");
  EXPECT_EQ(texts.Get("y") + texts.Get("z"), "TwoThree");

  Put("strings_more/a.xml", "<strings>\n<s id=\"y\">Again</s></strings>");
  // The message names the new place and the old one, each with its line. The table loaded earlier
  // is untouched by the failure.
  EXPECT_THAT([&] { texts.Load("assets/strings_more"); },
              ThrowsMessage<DataError>(AllOf(HasSubstr("strings_more/a.xml:2"), HasSubstr("strings_ce/a.xml:1"))));
  EXPECT_EQ(texts.Get("y"), "Two");
}

TEST_F(ServicesTest, ReadsTheGuide) {
  Put("guide.xml", R"(<guide><toc header="Contents"><chapter>Pier</chapter></toc>
    <chapter header="Pier"><page><text>Row.</text><text>Land.</text><image src="a.png"/></page><page/></chapter></guide>)");
  // A guide that has no file is an ordinary outcome, given as an empty result and not as an error.
  EXPECT_FALSE(ReadGuide(engine().assets, "assets/guide_fr.xml"));
  const Guide guide = ReadGuide(engine().assets, "assets/guide.xml").value();
  EXPECT_THAT(guide.toc.chapters, ElementsAre("Pier"));
  // The empty <page/> counts as a page too.
  ASSERT_EQ(guide.chapters.at(0).pages.size(), 2);
  // Several texts of one page are joined into one string, with the marker &nl& between them.
  EXPECT_EQ(guide.chapters[0].pages[0].text, "Row.&nl&Land.");
  EXPECT_EQ(guide.chapters[0].pages[0].images.at(0).src, "a.png");
}

TEST_F(ServicesTest, OptionsOverrideTheConfigurationFile) {
  Put("config.xml", R"(<config><value key="a">1.5</value><value key="b">2</value><value key="c">9s</value></config>)");
  // Set before engine() is first called. The key "b" replaces the file's 2, and sound.device shows
  // that an option needs no entry in the file.
  options.config = {{"b", "3"}, {"sound.device", "false"}};
  EXPECT_EQ(engine().platform.ConfigNumber("a"), 1.5);
  EXPECT_EQ(engine().platform.ConfigNumber("b"), 3);
  // "9s" starts like a number but is not one as a whole, so the caller's fallback of -1 is
  // returned.
  EXPECT_EQ(engine().platform.ConfigNumber("c", -1), -1);
  EXPECT_FALSE(engine().sound.HasDevice());
}

TEST_F(ServicesTest, ANumberIsClampedIntoItsRangeBeforeItBecomesAWholeOne) {
  // The first key has a kind and both limits, the second only a kind, so its number is held by
  // nothing but the range of an int.
  Put("config.xml", R"(<config><value key="slots" kind="whole" min="1" max="7">7</value>
    <value key="free" kind="number">2</value></config>)");
  struct Case {
    std::string key;
    std::string value;
    double number;
    int integer;
  };
  constexpr int MOST = std::numeric_limits<int>::max();
  constexpr int LEAST = std::numeric_limits<int>::min();
  // 1e12 is first brought down to the maximum of 7. Without limits, 1e300 stays as a number but
  // becomes the largest int, because converting a double that an int cannot hold is undefined in
  // C++. -2.9 loses its fraction towards zero and gives -2.
  for (const Case& row : std::vector<Case>{{"slots", "1e12", 7, 7},
                                           {"slots", "-1e12", 1, 1},
                                           {"slots", "4", 4, 4},
                                           {"slots", "many", 7, 7},
                                           {"free", "1e300", 1e300, MOST},
                                           {"free", "-1e300", -1e300, LEAST},
                                           {"free", "-2.9", -2.9, -2}}) {
    SCOPED_TRACE(row.key + "=" + row.value);
    engine().platform.SetConfig(row.key, row.value);
    EXPECT_EQ(engine().platform.ConfigNumber(row.key, 7), row.number);
    EXPECT_EQ(engine().platform.ConfigInteger(row.key, 7), row.integer);
  }
}

TEST_F(ServicesTest, AConfigurationValueThatDoesNotFitItsKindIsNamedWithItsLine) {
  // The cases are a value that does not fit its kind, an unknown kind, a limit that is no number,
  // and limits in the wrong order.
  for (const auto& [line, reason] : std::map<std::string, std::string>{
           {R"(<value key="full" kind="flag">maybe</value>)", "full is true or false, not maybe"},
           {R"(<value key="slots" kind="whole">7.5</value>)", "slots is a whole number"},
           {R"(<value key="slots" kind="many">7</value>)", "\"many\" is no kind"},
           {R"(<value key="slots" kind="number" min="one">7</value>)", "min is no number"},
           {R"(<value key="slots" kind="number" min="2" max="1">7</value>)", "above its max"}}) {
    Put("config.xml", "<config>\n" + line + "\n</config>");
    // Makes an engine of its own in each round, since the file is read while an engine is
    // constructed and the fixture would build only one.
    EXPECT_THAT([&] { Engine{options}; },
                ThrowsMessage<DataError>(AllOf(HasSubstr("config.xml:2"), HasSubstr(reason))));
  }
}

TEST_F(ServicesTest, TheStageFollowsTheWindowsShape) {
  int updates = 0;
  const Subscription subscription = engine().bus.Subscribe<TexturesUpdated>([&] { ++updates; });
  Display& display = engine().display;
  // The widths agree with a stage 768 high that is held between 1024 and 1366: 800x600 gives 800 *
  // 768 / 600 = 1024, 3440x1440 would give about 1835 and is cut to 1366, and 600x900 would give
  // 512 and is raised to 1024. A window of no size must not lead to a division by zero.
  for (const auto& [width, height, stage] : {std::tuple{1920, 1080, 1366},
                                             {3440, 1440, 1366},
                                             {1280, 768, 1280},
                                             {800, 600, 1024},
                                             {600, 900, 1024},
                                             {0, 0, 1024},
                                             {1280, 720, 1366}}) {
    display.SetWindowSize(width, height);
    EXPECT_EQ(display.StageWidth(), stage) << width << "x" << height;
  }
  // Seven sizes, but three changes: to 1280, to 1024 and back to 1366. The first size brings no
  // update, so the stage was 1366 wide from the start.
  EXPECT_EQ(updates, 3);
  display.SetWidescreen(false);
  EXPECT_EQ(display.StageWidth(), 1024);
  EXPECT_EQ(updates, 4);
}

// A request that cannot be met is still answered with an event, sent before the call returns, so a
// listener can put its switch back.
TEST_F(ServicesTest, ARefusedScreenModeIsReportedInsideTheRequest) {
  struct Window : DisplayOutput {
    bool willing = false;
    bool SetFullscreen(bool) override { return willing; }
  } window;
  // This option makes the display refuse to leave widescreen, which is the first of the two
  // refusals; the second comes from the window.
  options.config["display.fix_widescreen"] = "true";
  std::vector<bool> switched;
  const Subscription subscription = engine().bus.Subscribe<ScreenModeChanged>(
      [&](const ScreenModeChanged& mode) { switched.push_back(mode.fullscreen_switched || mode.widescreen_switched); });
  Display& display = engine().display;
  display.SetOutput(&window);
  display.SetWidescreen(false);
  display.SetFullscreen(true);
  EXPECT_TRUE(display.Widescreen());
  EXPECT_FALSE(display.Fullscreen());
  window.willing = true;
  display.SetFullscreen(true);
  EXPECT_TRUE(display.Fullscreen());
  // One entry for each request: widescreen refused, fullscreen refused by the window, fullscreen
  // granted.
  EXPECT_THAT(switched, ElementsAre(false, false, true));
}

// Stands in for the audio device and records what the sound service asks of it. The map holds only
// sounds not yet stopped, so an empty one means that each has been released.
struct Speaker : SoundOutput {
  std::map<Handle, double> gains;  // Of what plays.
  bool paused = false;
  bool ended = false;
  // Serves as the next handle and, as it grows by one with each Play, as the number of sounds
  // started.
  int next = 0;

  std::optional<Handle> Play(const std::string&, bool, double gain) override {
    return gains.emplace(next++, gain).first->first;
  }
  void SetGain(Handle handle, double gain) override { gains.at(handle) = gain; }
  void SetPaused(Handle, bool now) override { paused = now; }
  // Stopping a handle that is unknown or already stopped erases nothing and so fails the test.
  void Stop(Handle handle) override { EXPECT_EQ(gains.erase(handle), 1); }
  bool HasEnded(Handle) override { return ended; }
};

TEST_F(ServicesTest, SoundsFadePauseAndHeedTheirVolume) {
  // An empty file will do: the sound only has to be found, as nothing here decodes it.
  Put("rain.wav", "");
  Speaker speaker;
  Sound& sound = engine().sound;
  sound.SetOutput(&speaker);
  sound.SetVolume(Channel::Env, 0.5);
  sound.Play(Channel::Env, "assets/rain", {.loop = true, .fade_in = 2});
  sound.Advance(1);
  // One second into a fade of two is half way, times the volume of 0.5.
  EXPECT_EQ(speaker.gains.at(0), 0.25);

  sound.SetPaused("assets/rain", true);
  sound.SetAllPaused(true);
  // Lifting the general pause must not lift the sound's own, which was set before it.
  sound.SetAllPaused(false);
  sound.Advance(5);
  EXPECT_TRUE(speaker.paused);
  sound.SetVolume(Channel::Env, 1);
  // The volume takes effect even during a pause. The gain of 0.5 is the new volume of 1 times a
  // fade still half way: the five seconds that passed while paused did not move it.
  EXPECT_EQ(speaker.gains.at(0), 0.5);
  sound.SetPaused("assets/rain", false);
  sound.Advance(5);

  sound.Stop("assets/rain", 4);
  // A sound that is fading out no longer counts as playing, although the output still holds it
  // until the four seconds are over: 0.75 after one, gone after three more.
  EXPECT_FALSE(sound.IsPlaying("assets/rain"));
  sound.Advance(1);
  EXPECT_EQ(speaker.gains.at(0), 0.75);
  sound.Advance(3);
  EXPECT_TRUE(speaker.gains.empty());
}

TEST_F(ServicesTest, ASoundCallsBackAtItsEndEvenWithoutAFileButNotWhenStopped) {
  Put("bell.ogg", "");
  Speaker speaker;
  Sound& sound = engine().sound;
  sound.SetOutput(&speaker);
  std::vector<std::string> ends;
  for (const std::string path : {"assets/bell", "assets/absent", "assets/stopped"}) {
    // The path is captured by value because the loop variable is gone by the time the sound ends;
    // the list of ends is captured by reference.
    sound.Play(Channel::Sfx, path, {.on_end = [&, path] { ends.push_back(path); }});
  }
  sound.Stop("assets/stopped");
  sound.Advance(1);
  // Without a file there is nothing to wait for, so the end is reported at the next Advance. The
  // stopped sound had no file either, yet stays silent.
  EXPECT_THAT(ends, ElementsAre("assets/absent"));
  speaker.ended = true;
  sound.Advance(1);
  EXPECT_THAT(ends, ElementsAre("assets/absent", "assets/bell"));
  // A sound that ended by itself is also stopped on the output, which frees its handle.
  EXPECT_TRUE(speaker.gains.empty());
}

// Asked for twice at one moment, a sound plays once, and both callers hear of its end. Again later, on another
// channel or after it was stopped, it plays anew.
TEST_F(ServicesTest, ASoundAskedForTwiceAtOneMomentPlaysOnce) {
  for (const char* name : {"bell.ogg", "door.ogg"}) Put(name, "");
  Speaker speaker;
  Sound& sound = engine().sound;
  sound.SetOutput(&speaker);
  std::vector<int> ends;
  sound.Play(Channel::Sfx, "assets/bell", {.on_end = [&] { ends.push_back(1); }});
  sound.Play(Channel::Sfx, "assets/bell", {.on_end = [&] { ends.push_back(2); }});
  sound.Play(Channel::Sfx, "assets/bell");
  // Three requests, one started sound: its handle was 0 and the next would be 1.
  EXPECT_EQ(speaker.next, 1);
  sound.Play(Channel::Voice, "assets/bell");
  sound.Play(Channel::Sfx, "assets/door");
  sound.Stop("assets/door");
  sound.Play(Channel::Sfx, "assets/door");
  // The voice channel adds a second, the door a third, and the door after its stop a fourth.
  EXPECT_EQ(speaker.next, 4);
  // Advancing the engine, by however little, ends the moment within which equal requests are
  // merged.
  engine().Advance(0.01);
  sound.Play(Channel::Sfx, "assets/bell");
  EXPECT_EQ(speaker.next, 5);

  speaker.ended = true;
  engine().Advance(0.01);
  // Each caller is told once, in the order of asking. The request without a callback adds nothing.
  EXPECT_THAT(ends, ElementsAre(1, 2));
}

}  // namespace
}  // namespace host
