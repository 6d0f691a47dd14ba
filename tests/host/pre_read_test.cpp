// That a scene file taken from its pre-read form makes what the file itself makes, and that a form which no longer
// matches its files, or is damaged, is never taken.
#include "host/scene_file/pre_read.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "host/data_error.h"
#include "host/node_record.h"
#include "host/stage_test.h"

namespace host {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Templates across two files, objects without names, stand-ins, an absent name and sequences.
const char* const TEMPLATES = R"x(<scene>
  <absent names="ghost"/>
  <standin res="./plate" shape="round" color="#203040" caption="plate"/>
  <template name="plate" params="id icon=./plain press=">
    <picture name="{id}" res="./plate" at="1 1" press="{press}"><picture name="{id}_icon" res="{icon}"/></picture>
  </template>
  <template name="button" params="id at='5 6'">
    <plate id="{id}" at="{at}"><group name="{id}_face"><children/><group/></group></plate>
  </template>
  <template name="spinner"><anim sequences="turn:2 still:1" sequence="still" emoji="🌀" size="30"/></template>
</scene>)x";
// Button "b" goes through two templates: button hands its id to plate, so the names made include
// "b_face", and the left-out at falls back to '5 6'. The tests below look for text from particular
// lines here, so moving an element to another line changes what they must expect.
const char* const HALL = R"x(<scene><import file="../ui/templates"/>
  <plate id="a" icon="./key" at="7 8" press="Note(one); Note(two)"><group name="a_child"/></plate>
  <button id="b" enabled="0" visible="1"><group name="b_child"/></button>
  <group/><spinner/><spinner/>
  <text name="sign" text="Hall" font="18" wrap="200" align="left"/><picture name="sign_board" res="~/sign"/>
  <standin res="./rug" shape="rect" color="#aa3322" size="40 20"/>
  <picture name="rug" res="./rug" tint="#ff8000" scale="2" clip="0 0 10 10"/>
</scene>)x";

// The same files in two stages, of which one takes from their pre-read form whatever it can.
struct TwoStages {
  // The path is handed over before the form has been written, since the tests call PreReadFiles
  // only after making the stages. The other stage gets no path and so has to parse.
  explicit TwoStages(const std::string& pre_read) : reading_ahead({.pre_read = pre_read}) {}

  // Both stages need the same content, because the form is made from the files of one and then
  // taken by the other.
  void Write(const std::string& path, const std::string& content) const {
    parsing.Write(path, content);
    reading_ahead.Write(path, content);
  }
  void LoadBoth(const std::string& module_path, const Scene::Rename& rename = {}) {
    parsing.scene.Load(module_path, rename);
    reading_ahead.scene.Load(module_path, rename);
  }

  Stage parsing;
  Stage reading_ahead;
};

class PreReadTest : public testing::Test {
 protected:
  // Removing a file that is already gone is no error here, which the case that deletes the form
  // relies on.
  ~PreReadTest() override { std::filesystem::remove(pre_read); }

  // As the build does, from the files as they are now.
  std::vector<std::string> PreReadFiles(const Stage& from, const std::vector<std::string>& module_paths) const {
    // Anything written to the files after this call is unknown to the form, which is how the tests
    // make it out of date.
    PreRead::Made made = PreRead::Make(from.engine.assets, module_paths);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // form is whole on disk before any load. Truncating drops what an earlier call left.
    std::ofstream(pre_read, std::ios::binary | std::ios::trunc) << made.bytes;
    return made.left_out;
  }

  static std::vector<std::string> Records(Stage& stage) {
    return NodeRecord(stage.engine.assets, 0).OfAll(stage.scene.graph());
  }

  // With the folders of its files left out.
  static std::string Failure(Stage& stage, const std::string& module_path) {
    try {
      stage.scene.Load(module_path);
    } catch (const DataError& error) {
      // The pattern takes the run of characters before "/assets/" that holds no space or bracket,
      // so "(from the template at /tmp/x/assets/ui/a.xml:5)" keeps its bracket and becomes "(from
      // the template at assets/ui/a.xml:5)". Messages of the two stages can then be compared.
      return std::regex_replace(error.what(), std::regex("[^ (]*/assets/"), "assets/");
    }
    return "no failure";
  }

  // The counts add up over the life of a stage, so expected numbers cover every load made on it so
  // far.
  static void ExpectFilesRead(const Stage& stage, std::size_t ahead, std::size_t parsed) {
    EXPECT_EQ(stage.scene.FilesReadSoFar().ahead, ahead);
    EXPECT_EQ(stage.scene.FilesReadSoFar().parsed, parsed);
  }

  const std::string pre_read = MakeFile();

 private:
  static std::string MakeFile() {
    std::string file = std::filesystem::temp_directory_path() / "casebook-pre-read-XXXXXX";
    // mkstemp puts the real name in place of the six X's inside the string and opens the file.
    // Only the name is wanted, so the descriptor is closed at once; the file stays empty until
    // PreReadFiles fills it.
    close(mkstemp(file.data()));
    return file;
  }
};

TEST_F(PreReadTest, AFileReadAheadMakesTheSameObjectsInTheSameOrderWithTheSameMadeUpNames) {
  TwoStages stages(pre_read);
  stages.Write("assets/ui/templates.xml", TEMPLATES);
  stages.Write("assets/rooms/hall.xml", HALL);
  EXPECT_TRUE(PreReadFiles(stages.parsing, {"assets/ui/templates", "assets/rooms/hall"}).empty());

  stages.LoadBoth("assets/rooms/hall");
  // Loading the hall again under another name for "a" shows that renaming works on a form too, and
  // that made-up names carry on alike in both stages.
  stages.LoadBoth("assets/rooms/hall", {.from = "a", .to = "z"});
  ExpectFilesRead(stages.reading_ahead, 3, 0);  // The templates once, the hall twice.
  ExpectFilesRead(stages.parsing, 0, 3);
  const std::vector<std::string> records = Records(stages.parsing);
  // Two empty lists would be equal as well, so the comparison below counts only once there is
  // plenty to compare.
  ASSERT_GT(records.size(), 20);
  EXPECT_EQ(Records(stages.reading_ahead), records);
  EXPECT_THAT(records, testing::Contains(HasSubstr("@hall.xml:4 ")));
  EXPECT_THAT(records, testing::Contains(HasSubstr("assets/ui/plate[assets/ui/plate||2")));
}

TEST_F(PreReadTest, AFileThatChangedSinceOrWhoseImportsDidIsParsedAndSoIsAnyWhenTheFormIsDamaged) {
  // Works on a copy and changes the first match only. The text sought must occur, as replace
  // throws when find comes back with npos.
  const auto replaced = [](std::string text, const std::string& what, const std::string& with) {
    return text.replace(text.find(what), what.size(), with);
  };
  const auto cut = [this](std::size_t size) { std::filesystem::resize_file(pre_read, size); };
  const struct {
    const char* change;
    std::function<void(TwoStages&)> make;
    const char* shows;
    std::size_t ahead;  // When the hall alone changed, the declarations of the templates still come from the form.
  } cases[] = {
      {"the hall",
       [&](TwoStages& stages) {
         stages.Write("assets/rooms/hall.xml", replaced(HALL, "<group/>", "<group name='new'/>"));
       },
       "new", 1},
      {"the templates",
       [&](TwoStages& stages) {
         stages.Write("assets/ui/templates.xml", replaced(TEMPLATES, "{id}_face", "{id}_front"));
       },
       "b_front", 0},
      {"the form, cut short", [&](TwoStages&) { cut(std::filesystem::file_size(pre_read) - 1); }, "a_child", 0},
      {"the form, cut to its header", [&](TwoStages&) { cut(40); }, "a_child", 0},
      {"the form, of another version",
       [&](TwoStages&) {
         // Opening for both reading and writing keeps the rest of the form, so just the byte at
         // offset 8 differs. The stream closes when the lambda ends, before the load.
         std::fstream form(pre_read, std::ios::binary | std::ios::in | std::ios::out);
         form.seekp(8);
         form.put('\x7f');
       },
       "a_child", 0},
      {"the form, gone", [&](TwoStages&) { std::filesystem::remove(pre_read); }, "a_child", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.change);
    // New stages for each case, as the counts and the templates already loaded would otherwise
    // carry over.
    TwoStages stages(pre_read);
    stages.Write("assets/ui/templates.xml", TEMPLATES);
    stages.Write("assets/rooms/hall.xml", HALL);
    // Writes the form afresh, which also undoes the damage of the case before. The change has to
    // follow this call and precede the load.
    PreReadFiles(stages.parsing, {"assets/ui/templates", "assets/rooms/hall"});
    test.make(stages);

    stages.LoadBoth("assets/rooms/hall");
    // Two files are loaded, the hall and its templates, so whatever does not come from the form
    // must be parsed: with 1 ahead, 1 is parsed.
    ExpectFilesRead(stages.reading_ahead, test.ahead, 2 - test.ahead);
    EXPECT_TRUE(stages.reading_ahead.scene[test.shows].Exists());
    EXPECT_EQ(Records(stages.reading_ahead), Records(stages.parsing));
  }
}

TEST_F(PreReadTest, AWrongFileSaysWhereItIsWrongAsItsParsingWould) {
  TwoStages stages(pre_read);
  stages.Write("assets/ui/templates.xml", TEMPLATES);
  stages.Write("assets/config.xml", "<config/>");
  // The last one fails because id is the one parameter of plate that has no default.
  const char* const wrong[] = {
      "<area press='Explode(1)'/>",          // Found only by reading the objects, which the form leaves to the load.
      "<plate id='c' press='Explode(1)'/>",  // The same, in a template.
      "<plate/>",                            // Found in filling in the template, which the build does.
  };
  std::vector<std::string> module_paths{"assets/config", "assets/ui/templates"};
  for (std::size_t index = 0; index < std::size(wrong); ++index) {
    stages.Write(
        "assets/rooms/wrong" + std::to_string(index) + ".xml",
        std::string("<scene><import file='../ui/templates'/>\n<group name='fine'/>\n") + wrong[index] + "</scene>");
    module_paths.push_back("assets/rooms/wrong" + std::to_string(index));
  }
  // What is left out comes in the order asked for: the config, whose root is no scene, and the
  // file whose template cannot be filled in.
  EXPECT_THAT(PreReadFiles(stages.parsing, module_paths), testing::ElementsAre("assets/config", "assets/rooms/wrong2"));

  for (std::size_t index = 0; index < std::size(wrong); ++index) {
    const std::string module_path = "assets/rooms/wrong" + std::to_string(index);
    // A load that wrongly succeeds gives "no failure", which the next check turns down, so the two
    // stages cannot agree by both succeeding.
    const std::string failure = Failure(stages.parsing, module_path);
    EXPECT_THAT(failure, HasSubstr("assets/rooms/wrong" + std::to_string(index) + ".xml:3: ")) << wrong[index];
    EXPECT_EQ(Failure(stages.reading_ahead, module_path), failure);
  }
  EXPECT_THAT(Failure(stages.parsing, "assets/rooms/wrong1"),
              HasSubstr("unknown operation \"Explode\" (from the template at assets/ui/templates.xml:5)"));
  ExpectFilesRead(stages.reading_ahead, 3, 1);  // The templates and the first two; the third is parsed.
}

}  // namespace
}  // namespace host
