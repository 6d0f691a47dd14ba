/*
 * Checks how scene files in XML become objects on a stage, and how resource paths in them become
 * picture files and sizes. Most tests write small files below assets/ through the fixture, load
 * them with scene.Load or Show, and then look objects up by name to compare parents, art, handlers
 * and drawn sizes. Files have to be written before the load that reads them. Two tests do without
 * the fixture: one builds a pair of asset folders in a temporary directory and asks Assets
 * directly, the other damages a real PNG in memory.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets.h"
#include "host/data_error.h"
#include "host/files.h"
#include "host/picture_size.h"
#include "host/stage_test.h"

namespace host {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using SceneFileTest = StageTest;

TEST_F(SceneFileTest, AWrongFileIsRefusedWithItsLineAndCreatesNothing) {
  Write("assets/loop.xml", "<scene>\n\n<import file='./bad'/></scene>");
  // The message is a part of the expected text. An empty one matches anything, so the case with
  // the broken quote checks only the type of error and the line.
  const struct {
    const char* third_line;
    const char* message;
  } cases[] = {
      {"<group name='a></group>", ""},
      {"<group name='fine'/>", "duplicate name \"fine\""},
      {"<sprite/>", "unknown element <sprite>"},
      {"<group colour='red'/>", "unknown attribute \"colour\""},
      {"<area font='3'/>", "unknown attribute \"font\""},
      {"<group at='1 2' at='3 4'/>", "given twice"},
      {"<group at='1'/>", "at=\"1\" should be two numbers"},
      {"<group alpha='nan'/>", "should be a number"},
      {"<group visible='yes'/>", "one of 0, 1"},
      {"<group tint='#12'/>", "#rrggbb"},
      {"<group>words</group>", "stray text"},
      {"<area press='Explode(1)'/>", "unknown operation \"Explode\""},
      {"<area press='Note(1'/>", "malformed binding"},
      {"<anim sequences='a:soon'/>", "name:time"},
      {"<anim sequences='a a'/>", "duplicate sequence"},
      {"<anim sequences='a' sequence='b'/>", "unknown sequence \"b\""},
      {"<video time='1'><subtitle at='2' text='late'/></video>", "subtitle"},
      {"<import file='./nowhere'/>", "no scene file"},
      {"<import file='./loop'/>", "imports itself"},
      {"<template name='t' params='id'><group/></template><t/>", "needs the attribute \"id\""},
      {"<template name='t'><group name='{id}'/></template><t/>", "unknown parameter {id}"},
      {"<template name='t'><t/></template><t/>", "use itself"},
  };
  for (const auto& test : cases) {
    Write("assets/bad.xml", "<scene>\n<group name='fine'/>\n" + std::string(test.third_line) + "</scene>");
    EXPECT_THAT([&] { scene.Load("assets/bad"); },
                ThrowsMessage<DataError>(AllOf(HasSubstr(".xml:3: "), HasSubstr(test.message))))
        << test.third_line;
    EXPECT_FALSE(scene["fine"].Exists());
  }
  EXPECT_THAT([&] { scene.Load("assets/none"); }, ThrowsMessage<DataError>(HasSubstr("assets/none.xml")));
}

// Follows two templates, one built on the other, from the file that defines them into a room that
// uses them.
TEST_F(SceneFileTest, TemplatesNestAcrossFiles) {
  // In params, a bare word such as id must be given by the user, while icon=./plain and press=
  // carry defaults, the latter an empty one. The template "button" is itself made of a "plate",
  // and its <children/> marks where the content of a use goes.
  Write("assets/ui/templates.xml", R"x(<scene>
    <absent names="ghost"/>
    <template name="plate" params="id icon=./plain press=">
      <picture name="{id}" res="./plate" at="1 1" press="{press}"><picture name="{id}_icon" res="{icon}"/></picture>
    </template>
    <template name="button" params="id at='5 6'">
      <plate id="{id}" at="{at}"><group name="{id}_face"><children/></group></plate>
    </template></scene>)x");
  Write("assets/rooms/hall.xml", R"x(<scene><import file="../ui/templates"/>
    <plate id="a" icon="./key" at="7 8" press="Note(one); Note(two)"><group name="a_child"/></plate>
    <button id="b" enabled="0" visible="1"><group name="b_child"/></button></scene>)x");
  scene.Load("assets/rooms/hall");

  // A relative path counts from the file it is written in, even when it travels as a parameter:
  // "./plate" and the default "./plain" lead to assets/ui, but the "./key" given in hall.xml leads
  // to assets/rooms.
  EXPECT_EQ(scene["a"].Res(), "assets/ui/plate");
  EXPECT_EQ(scene["a_icon"].Res(), "assets/rooms/key");
  EXPECT_EQ(scene["b_icon"].Res(), "assets/ui/plain");
  EXPECT_THAT(scene["a"].Position(), IsAt(7, 8));
  // The use of "button" gives no position, so the default '5 6' passes through {at} to the plate
  // and replaces the plate's own "1 1".
  EXPECT_THAT(scene["b"].Position(), IsAt(5, 6));
  // The plate has no <children/>, so what is written inside its use is added to its root object,
  // after the children that the template brings.
  EXPECT_THAT(scene["a"].Children(), ElementsAre("a_icon", "a_child"));
  // Here <children/> sits inside the group {id}_face, so b_child lands there and not directly
  // under b.
  EXPECT_EQ(scene["b_child"].Parent(), "b_face");
  // The attributes enabled and visible are not among the button's params; they are applied to the
  // object that the use makes.
  EXPECT_TRUE(scene["b"].Visible() && !scene["b"].Input());
  // An empty press, which is the default here, has to leave the object without a handler rather
  // than with one that does nothing.
  EXPECT_FALSE(scene["b"].Handler(Event::Press));
  // The binding holds two operations, run in the order written. Each note carries the argument and
  // then the name of the object, "one a" before "two a".
  scene["a"].Handler(Event::Press)();
  EXPECT_THAT(notes, ElementsAre("one a", "two a"));
  // No object is called "ghost", but the template file lists it under <absent>, so using it must
  // record no fault.
  scene["ghost"].SetAlpha(1);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// A press binding is a list of operations parted by semicolons. This one has stray spaces, an
// empty operation and an empty argument to show which of them count.
TEST_F(SceneFileTest, ABindingHandsEachCallItsArgumentsTrimmedAndWhereItIsWritten) {
  std::vector<std::vector<std::string>> calls;
  std::vector<std::string> wheres;
  // The operation is registered before the load, as an unknown name is refused when the file is
  // read. It holds references to the two vectors, which outlive the single call of the handler
  // below.
  engine.operations.Add("Record", [&](const Call& call) {
    calls.push_back(call.arguments);
    wheres.push_back(call.where);
  });
  Write("assets/rooms/hall.xml",
        "<scene>\n<area name='a' press=' Record( one, two ,, three );; Record() ;Record(x)'/>\n</scene>");
  scene.Load("assets/rooms/hall");
  scene["a"].Handler(Event::Press)();
  using Arguments = std::vector<std::string>;
  // The doubled semicolon adds no call. The gap between two commas does count, as an empty
  // argument, whereas Record() has no arguments at all instead of one empty one.
  EXPECT_THAT(calls, ElementsAre(Arguments{"one", "two", "", "three"}, Arguments{}, Arguments{"x"}));
  EXPECT_THAT(wheres, testing::Each(testing::EndsWith("/assets/rooms/hall.xml:2")));
}

TEST_F(SceneFileTest, AnUnnamedObjectIsNamedAfterWhereItIsWrittenOrUsed) {
  Write("assets/ui/templates.xml", "<scene><template name='dot'><picture shape='round'/></template></scene>");
  Write("assets/rooms/hall.xml",
        "<scene><import file='../ui/templates'/>\n<group name='g'>\n<dot/><group/></group></scene>");
  scene.Load("assets/rooms/hall");
  const std::vector<std::string> names = scene["g"].Children();
  EXPECT_THAT(names, ElementsAre(testing::EndsWith("@hall.xml:3"), testing::EndsWith("@hall.xml:3")));
  // Both objects come from the same line, so file and line alone would clash; something before the
  // "@" must tell them apart.
  EXPECT_NE(names.at(0), names.at(1));
}

// Loads a file under a rename from "safe" to "safe_scr", which makes a second set of names for the
// same scene.
TEST_F(SceneFileTest, ARenamedCopySharesItsArt) {
  Write("assets/mg.xml", R"(<scene><group name="mg_safe"><picture name="spr_safe_safe"/></group></scene>)");
  scene.Load("assets/mg", {"safe", "safe_scr"});
  // Both occurrences in spr_safe_safe are replaced, each once: the "safe" inside a new "safe_scr"
  // is not renamed again.
  EXPECT_THAT(scene["mg_safe_scr"].Children(), ElementsAre("spr_safe_scr_safe_scr"));
  // The picture gives no res, so its art follows from its name as written in the file. Taking the
  // renamed one would look for a picture that has no file.
  EXPECT_EQ(scene["spr_safe_scr_safe_scr"].Res(), "assets/spr_safe_safe");
}

// The rename has a general stem, "gears", and a list of longer ones that go before it wherever
// they match.
TEST_F(SceneFileTest, ARenameTakesTheLongerStemWhereItBegins) {
  Write("assets/mg.xml", R"(<scene><group name="mg_gears_ext"><picture name="spr_gears_ext_final"/>
    <picture name="spr_gears_wheel_gears"/></group></scene>)");
  scene.Load("assets/mg", {"gears", "gears_scr", {{"gears_ext", "gears_ext_scr"}}});
  // With "gears" tried first, the first name would become spr_gears_scr_ext_final. The second name
  // has no "gears_ext", so the short stem applies at both of its places.
  EXPECT_THAT(scene["mg_gears_ext_scr"].Children(),
              ElementsAre("spr_gears_ext_scr_final", "spr_gears_scr_wheel_gears_scr"));
}

// Gives every picture a different set of sources and reads from the drawn size which of them was
// taken.
TEST_F(SceneFileTest, APictureIsAPngElseAnSvgElseAStandInElseACard) {
  using namespace std::string_literals;
  // The signature and the start of the header chunk suffice for a size: the width bytes 00 00 01
  // 02 make 258, the height is 3. The s suffix keeps the zero bytes, at which a plain C string
  // would end.
  Write("assets/rooms/a.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x02\0\0\0\x03"s);
  Write("assets/rooms/a.svg", "<svg width='9' height='9'/>");
  Write("assets/rooms/b.svg", "<svg viewBox='0 0 40 30'/>");
  Write("assets/rooms/c.png", "not a picture");
  Show(R"(<picture name="a"/><standin res="./b" emoji="x"/><picture name="b"/><picture name="c" emoji="x" size="7 8"/>
          <picture name="spr_old_key"/><picture name="blank" res=""/>)");
  // 258 by 3 is the PNG; the SVG of the same name would have given 9 by 9.
  EXPECT_THAT(scene["a"].DrawnSize(), IsAt(258, 3));
  EXPECT_THAT(scene["b"].DrawnSize(), IsAt(40, 30));
  // c.png exists but is no picture, so its card is drawn at the size given with it. That size
  // belongs to the path, not to the object: b takes it over with the resource.
  EXPECT_THAT(scene["b"].SetRes(scene["c"].Res()).DrawnSize(), IsAt(7, 8));
  EXPECT_EQ(engine.assets.FindPicture(scene["spr_old_key"].Res()).stand_in.caption, "key");
  EXPECT_TRUE(engine.assets.FallsBackToCard(scene["spr_old_key"].Res()));
  // An explicitly empty res stays empty, unlike a left-out one, which is filled in from the name.
  EXPECT_EQ(scene["blank"].Res(), "");
}

// Each assets folder stands for "assets/", and for each name of a file the first folder that holds it wins: a PNG in a
// later folder still goes before an SVG of the same name in an earlier one.
TEST(AssetsTest, TheFirstFolderThatHoldsAFileGivesIt) {
  using namespace std::string_literals;
  // mkdtemp replaces the six X in place with characters that make the name unique, so the string
  // must be writable and end in them.
  std::string root = std::filesystem::temp_directory_path() / "casebook-assets-XXXXXX";
  root = mkdtemp(root.data());
  const auto write = [&](const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(root + '/' + path).parent_path());
    std::ofstream(root + '/' + path, std::ios::binary) << content;
  };
  // The same header as above, 258 by 3, so the size alone tells this PNG from the SVGs of 9, 7 and
  // 4.
  const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\x02\0\0\0\x03"s;
  for (const char* path : {"first/rooms/a.svg", "first/rooms/b.svg", "first/top.svg"})
    write(path, "<svg width='9' height='9'/>");
  for (const char* path : {"second/rooms/a.svg", "second/rooms/c.svg", "second/top.svg"})
    write(path, "<svg width='4' height='4'/>");
  write("second/rooms/b.png", png);
  // Writing a file x below it turns d.svg into a folder, and no other folder has a d to offer.
  write("second/rooms/d.svg/x", "a folder of that name");
  // A folder named like a picture is none, and the next folder's file of that name is taken.
  write("first/rooms/e.svg/x", "a folder of that name");
  write("second/rooms/e.svg", "<svg width='4' height='4'/>");
  // A link counts as what it leads to.
  write("elsewhere/f.svg", "<svg width='7' height='7'/>");
  std::filesystem::create_symlink(root + "/elsewhere/f.svg", root + "/first/rooms/f.svg");
  std::filesystem::create_directories(root + "/elsewhere/g.svg");
  std::filesystem::create_symlink(root + "/elsewhere/g.svg", root + "/first/rooms/g.svg");
  // A link that leads nowhere must not end the search: the h.svg in the second folder is the one
  // expected.
  std::filesystem::create_symlink(root + "/elsewhere/none.svg", root + "/first/rooms/h.svg");
  write("second/rooms/h.svg", "<svg width='4' height='4'/>");

  // One folder is given with a slash at its end and one without; the expected paths below have a
  // single slash either way.
  Assets assets({root + "/first", root + "/second/"});
  const struct {
    std::string path, file;
    Vec2 size;
  } cases[] = {
      {"assets/rooms/a", root + "/first/rooms/a.svg", {9, 9}},
      {"assets/rooms/b", root + "/second/rooms/b.png", {258, 3}},
      {"assets/rooms/c", root + "/second/rooms/c.svg", {4, 4}},
      {"assets/top", root + "/first/top.svg", {9, 9}},
      {"assets/rooms/d", "", {96, 96}},
      {"assets/rooms/e", root + "/second/rooms/e.svg", {4, 4}},
      {"assets/rooms/f", root + "/first/rooms/f.svg", {7, 7}},
      {"assets/rooms/g", "", {96, 96}},
      {"assets/rooms/h", root + "/second/rooms/h.svg", {4, 4}},
      {"assets/nowhere/e", "", {96, 96}},
  };
  // An empty file together with a size of 96 by 96 is what a path without any picture gives.
  for (const auto& [path, file, size] : cases) {
    const Picture& picture = assets.FindPicture(path);
    EXPECT_EQ(picture.file, file) << path;
    EXPECT_THAT(picture.size, IsAt(size.x, size.y)) << path;
  }
  // A file read straight away is the one that is found, folders, links and all; a pipe is passed over, unopened.
  ASSERT_EQ(mkfifo((root + "/first/rooms/i.svg").c_str(), 0600), 0);
  // Opening a pipe to read blocks until someone writes to it, so a search that opened the first
  // i.svg would hang here instead of failing.
  write("second/rooms/i.svg", "<svg width='4' height='4'/>");
  for (const char* path :
       {"assets/rooms/i.svg", "assets/rooms/a.svg", "assets/rooms/c.svg", "assets/rooms/d.svg", "assets/rooms/e.svg",
        "assets/rooms/f.svg", "assets/rooms/g.svg", "assets/rooms/h.svg", "assets/nowhere/e.svg"}) {
    const std::optional<std::string> found = assets.FindFile(path);
    const std::optional<Assets::FileRead> read = assets.ReadFile(path);
    // Asserted before anything is read through found: past this line, a successful read means that
    // found holds a path too.
    ASSERT_EQ(read.has_value(), found.has_value()) << path;
    if (!read) continue;
    EXPECT_EQ(read->file, *found) << path;
    std::ifstream stream(*found, std::ios::binary);
    EXPECT_EQ(read->bytes, std::string(std::istreambuf_iterator<char>(stream), {})) << path;
  }
  // Nor is a folder read for a size when it is asked for by its path.
  EXPECT_EQ(ReadPictureSize(root + "/second/rooms/d.svg"), std::nullopt);
  EXPECT_EQ(ReadPictureSize(root + "/first/rooms/e.svg"), std::nullopt);
  std::filesystem::remove_all(root);
}

// The size comes from the root's start tag alone, wherever the head puts it and whatever the drawing holds after it.
TEST_F(SceneFileTest, AnSvgIsSizedByItsRootTag) {
  // Three thousand "<" inside a comment would mislead a search for the next tag, and they push the
  // real root far from the start of the file.
  const std::string long_comment = "<!-- " + std::string(3000, '<') + " -->";
  // The body is long and ends in a tag that is never closed, so a reader that parsed the whole
  // drawing would refuse it.
  const std::string body = "<g>" + std::string(200000, 'x') + "<unclosed";
  // A size of zero stands for a file whose root is no svg, as with <svgs>; the loop below then
  // expects a card. The other cases hide a false svg in a comment, a ">" in a quoted value and an
  // apostrophe in double quotes.
  const struct {
    std::string file;
    Vec2 size;
  } cases[] = {
      {"<svg width='9' height='7'/>", {9, 7}},
      {"<?xml version='1.0'?>\n<!-- a <svg width='1' height='1'/> -->\n<svg width='12px' height='5'>" + body, {12, 5}},
      {long_comment + "<svg\n  data-note='a > b' width=\"30\"\n  height='40'>" + body, {30, 40}},
      {"<svg viewBox='0 0 40 30' data-x=\"it's\">" + std::string(5000, ' ') + "</svg>", {40, 30}},
      {"<!DOCTYPE svg><svg width='8' height='6'></svg>", {8, 6}},
      {"<svgs width='8' height='6'/>", {0, 0}},
  };
  std::string shown;
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const std::string name = "s" + std::to_string(index);
    Write("assets/rooms/" + name + ".svg", cases[index].file);
    shown += "<picture name='" + name + "'/>";
  }
  Show(shown);
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const Vec2 size = cases[index].size;
    const std::string name = "s" + std::to_string(index);
    // The message shows the first 80 characters only, as some of these files run to 200,000.
    EXPECT_EQ(engine.assets.FallsBackToCard(scene[name].Res()), size.x == 0) << cases[index].file.substr(0, 80);
    if (size.x > 0) {
      EXPECT_THAT(scene[name].DrawnSize(), IsAt(size.x, size.y)) << cases[index].file.substr(0, 80);
    }
  }
}

// A PNG counts as whole only from its signature and header to its end chunk, every chunk with its sum right: a file cut
// short anywhere, with a byte changed anywhere, or with more after its end, is not.
TEST(WholePngTest, APngIsWholeOnlyWithEveryChunkSound) {
  // A real picture, named relative to the working directory, so the test must run from the folder
  // that holds assets/.
  const std::optional<std::string> png = ReadFile("assets/levels/level2/rm_study2/layers/mmg_device_lvl2/part_6.png");
  ASSERT_TRUE(png);
  const std::optional<Vec2> size = WholePngSize(*png);
  ASSERT_TRUE(size);
  EXPECT_EQ(size, ReadPictureSize("assets/levels/level2/rm_study2/layers/mmg_device_lvl2/part_6.png"));
  // The step grows with the length: 0 to 8 one by one, then 10, 12, 14, 16, 19 and so on. That
  // tries the signature and header densely without a pass for every byte of the file.
  for (std::size_t length = 0; length < png->size(); length += 1 + length / 8) {
    EXPECT_FALSE(WholePngSize(std::string_view(*png).substr(0, length))) << "cut to " << length;
  }
  for (std::size_t at = 0; at < png->size(); at += 1 + at / 8) {
    std::string changed = *png;
    // Flipping one bit guarantees that the byte differs from what it was, which writing a fixed
    // value would not.
    changed[at] = static_cast<char>(changed[at] ^ 0x10);
    EXPECT_FALSE(WholePngSize(changed)) << "changed at " << at;
  }
  EXPECT_FALSE(WholePngSize(*png + "x"));
  EXPECT_FALSE(WholePngSize("<svg width='9' height='9'/>"));
}

}  // namespace
}  // namespace host
