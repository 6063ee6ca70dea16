/*
 * Checks file access by name inside the save folder, and the XML layer on top of it. A name is
 * first turned into a path, and one that could leave the folder is refused for lookup, reading,
 * writing and deleting. Writes replace a whole file or leave the old one as it was. The XML tests
 * save a document, look at the raw text, and load it back or load a broken one.
 */
#include "platform/storage/XmlFile.h"
#include "storage_test_support.h"

namespace {
using SaveFilesTest = SaveFolderTest;

TEST_F(SaveFilesTest, NamesFromDataStayInsideTheSaveFolder) {
    const struct {
        const char* name;
        // The expected result of PathOf, WriteText and ReadText alike. Refusal goes by the form of
        // the name, not by where it ends up: levels/./level3.xml would resolve inside the folder
        // and is still refused, and so is a backslash path, on systems where a backslash is an
        // ordinary character too.
        bool inside;
    } cases[] = {
        {"level3.xml", true},
        {"games/saved/kq_cloud_game_save.json", true},
        {"level.xml", true},
        {"", false},
        {"../level3.xml", false},
        {"levels/../../level3.xml", false},
        {"/etc/passwd", false},
        {"..", false},
        {".", false},
        {"levels/", false},
        {"levels/./level3.xml", false},
        {"..\\level3.xml", false},
    };
    for (const auto& c : cases) {
        auto path = SaveFiles::PathOf(c.name);
        EXPECT_EQ(path.has_value(), c.inside) << c.name;
        if (path) {
            // rfind with position 0 tests for a prefix, so the file's parent has to begin with the
            // save folder's path.
            EXPECT_EQ(path->parent_path().string().rfind(dir.string(), 0), 0u) << c.name;
        }
        EXPECT_EQ(SaveFiles::WriteText(c.name, "x"), c.inside) << c.name;
        // Relies on the write just above: an accepted name now has a file to read, while a refused
        // one has none.
        EXPECT_EQ(SaveFiles::ReadText(c.name).has_value(), c.inside) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "level3.xml"));
    EXPECT_TRUE(Logged(Log::Level::Warning, "outside the save folder"));
}

TEST_F(SaveFilesTest, WholeTextRoundTripExistsAndDelete) {
    // The length is given in bytes so that the text goes on past the NUL: 9 for the first line, 12
    // for six Cyrillic letters in UTF-8, 1 for the NUL and 5 for "after" make 27.
    const std::string text = std::string("line one\nзвезда\0after nul\n", 27);
    EXPECT_FALSE(SaveFiles::Exists("level3.xml"));
    EXPECT_FALSE(SaveFiles::ReadText("level3.xml").has_value());
    ASSERT_TRUE(SaveFiles::WriteText("level3.xml", text));
    EXPECT_TRUE(SaveFiles::Exists("level3.xml"));
    EXPECT_EQ(SaveFiles::ReadText("level3.xml"), text);

    ASSERT_TRUE(SaveFiles::WriteText("level3.xml", "shorter"));
    EXPECT_EQ(SaveFiles::ReadText("level3.xml"), "shorter") << "a rewrite replaces the whole file";

    // A folder is not a file: Exists and Delete leave it alone.
    ASSERT_TRUE(SaveFiles::WriteText("games/a.json", "{}"));
    EXPECT_FALSE(SaveFiles::Exists("games"));
    EXPECT_FALSE(SaveFiles::Delete("games"));

    EXPECT_TRUE(SaveFiles::Delete("level3.xml"));
    EXPECT_FALSE(SaveFiles::Exists("level3.xml"));
    EXPECT_TRUE(SaveFiles::Delete("level3.xml")) << "deleting a missing file leaves it missing";
    EXPECT_FALSE(SaveFiles::Delete("../level3.xml"));
}

TEST_F(SaveFilesTest, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(SaveFiles::WriteText("level3.xml", "<root><player coins=\"5\"/></root>"));
    std::filesystem::path faulted;
    SaveFiles::SetWriteFault([&](const std::filesystem::path& target) {
        faulted = target;
        return true;
    });
    EXPECT_FALSE(SaveFiles::WriteText("level3.xml", "<root><player coins=\"6\"/></root>"));
    // The hook is given the final target, not the name of a temporary file.
    EXPECT_EQ(faulted, dir / "level3.xml");
    EXPECT_EQ(SaveFiles::ReadText("level3.xml"), "<root><player coins=\"5\"/></root>");
    // The folder lists nothing but the old file, so the failed write also cleaned up after itself.
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"level3.xml"});

    // A first write that fails leaves no file at all rather than a partial one.
    EXPECT_FALSE(SaveFiles::WriteText("level4.xml", "<root/>"));
    EXPECT_FALSE(SaveFiles::Exists("level4.xml"));
}

TEST_F(SaveFilesTest, XmlSnapshotRoundTrip) {
    pugi::xml_document doc;
    auto root = doc.append_child("root");
    root.append_child("player").append_attribute("coins") = 12;
    auto instance = root.append_child("instance");
    // A decimal comma must come back as the same text, so the value is stored as a string and not
    // parsed as a number.
    instance.append_attribute("x") = "2,5";
    instance.append_child(pugi::node_pcdata).set_value("templates/world/Chest");
    ASSERT_TRUE(XmlFile::Save("level3.xml", doc));

    const std::string text = *SaveFiles::ReadText("level3.xml");
    EXPECT_EQ(text.rfind("<root>", 0), 0u) << "no declaration: " << text;
    EXPECT_NE(text.find("\n  <player coins=\"12\" />"), std::string::npos) << "indented: " << text;

    pugi::xml_document back;
    ASSERT_TRUE(XmlFile::Load("level3.xml", back));
    // An exact match: the indentation of the file must not leak into the text of the node.
    EXPECT_STREQ(back.child("root").child("instance").child_value(), "templates/world/Chest");
    EXPECT_STREQ(back.child("root").child("instance").attribute("x").value(), "2,5");
}

TEST_F(SaveFilesTest, BrokenXmlIsReportedWithItsPosition) {
    SaveFiles::WriteText("level5.xml", "<root><instance x=\"1\">templates/a</root>");
    pugi::xml_document doc;
    EXPECT_FALSE(XmlFile::Load("level5.xml", doc));
    // pugixml keeps the part it parsed before an error, here root and instance, so Load has to
    // empty the document itself before returning false.
    EXPECT_FALSE(doc.first_child()) << "a half-read document is not handed out";
    EXPECT_TRUE(Logged(Log::Level::Error, "level5.xml"));
    EXPECT_TRUE(Logged(Log::Level::Error, "at byte"));
    EXPECT_FALSE(XmlFile::Load("missing.xml", doc));
}
}  // namespace
