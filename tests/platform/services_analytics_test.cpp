/*
 * Checks that analytics reports are kept in memory and appended to a file as one JSON object per
 * line, also when writing fails or the file ends in half a line. Each file test puts
 * DesktopAnalytics in its own block, so the object is gone before the file is read back or opened
 * again. The last test swaps in a recording double and looks for its reports in the dump.
 */
#include <fstream>

#include "platform/runtime/DumpSections.h"
#include "platform/services/PlatformServices.h"
#include "storage_test_support.h"

namespace {
class AnalyticsTest : public SaveFolderTest {
protected:
    // parse throws on a line that is not complete JSON, so reading the file back already checks
    // that each line is whole. A file that cannot be opened gives an empty list.
    std::vector<nlohmann::json> FileLines() {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(AnalyticsTest, EveryReportIsOneJsonLineInTheSaveFolder) {
    {
        DesktopAnalytics analytics(dir / "analytics.jsonl");
        analytics.StartTracking();
        analytics.DesignEvent("Level_3", "Statistics", "Deaths", 1);
        analytics.Exception("[FATAL ERROR] LEVEL LOADING - BUILD LEVEL ID #9", true);
        analytics.Timing("Gameplay", 600, "Time game", "Time");
        analytics.StopTracking();
        EXPECT_FALSE(analytics.tracking());
        ASSERT_EQ(analytics.records().size(), 5u);
        // Compared as a whole object, so the record in memory has exactly these fields. The "utc"
        // field is checked on the lines in the file.
        EXPECT_EQ(analytics.records()[1], (nlohmann::json{{"kind", "design"},
                                                          {"category", "Level_3"},
                                                          {"eventType", "Statistics"},
                                                          {"label", "Deaths"},
                                                          {"value", 1}}));
        EXPECT_EQ(analytics.records()[2]["fatal"], true);
        EXPECT_EQ(analytics.records()[3]["interval"], 600);
    }
    {
        // The next run appends; a label from data with broken UTF-8 is still one line.
        DesktopAnalytics analytics(dir / "analytics.jsonl");
        // The byte 0xff never occurs in valid UTF-8. The literal is split after it because the 7
        // would otherwise be read as another digit of the hex escape.
        analytics.DesignEvent("Debug", "Collider",
                              "Trigger\xff"
                              "7",
                              1);
    }
    auto written = FileLines();
    // Five lines from the first run and one from the second, which must not have replaced them.
    ASSERT_EQ(written.size(), 6u);
    const char* kinds[] = {"start", "design", "exception", "timing", "stop", "design"};
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i]["kind"], kinds[i]) << i;
        EXPECT_TRUE(written[i]["utc"].is_number()) << i;
    }
    EXPECT_EQ(written[3]["name"], "Time game");
    EXPECT_EQ(written[5]["category"], "Debug");
}

TEST_F(AnalyticsTest, AFullDiskWritesWholeLinesOrNothing) {
    const auto file = dir / "analytics.jsonl";
    {
        DesktopAnalytics analytics(file);
        analytics.StartTracking();
        // Makes writes fail for every path until the hook is set back to null.
        SaveFiles::SetWriteFault([](const std::filesystem::path&) { return true; });
        analytics.DesignEvent("Level_3", "Statistics", "Deaths", 1);
        analytics.DesignEvent("Level_3", "Statistics", "Deaths", 2);
        SaveFiles::SetWriteFault(nullptr);
        analytics.StopTracking();
        // Start, two design events and stop.
        EXPECT_EQ(analytics.records().size(), 4u) << "the run keeps every report in memory";
    }
    auto written = FileLines();
    // The two reports made during the fault are left out of the file for good; the later
    // successful write does not bring them back.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0]["kind"], "start");
    EXPECT_EQ(written[1]["kind"], "stop");
    int failures = 0;
    // Each matching log entry adds 1. Two reports failed in a row, so a count of 1 shows that the
    // second stayed quiet.
    for (const auto& [level, text] : lines)
        failures += level == Log::Level::Error && text.find("could not be written") != std::string::npos;
    EXPECT_EQ(failures, 1) << "logged once, not at every report";
}

TEST_F(AnalyticsTest, ATornLastLineIsCutWhenTheFileIsOpened) {
    const auto file = dir / "analytics.jsonl";
    std::filesystem::create_directories(dir);
    // The stream is a temporary and closes at the end of the statement, before DesktopAnalytics
    // opens the file. The second record has neither its end nor a newline.
    std::ofstream(file, std::ios::binary) << R"({"kind":"start","utc":1})"
                                          << "\n"
                                          << R"({"kind":"des)";
    {
        DesktopAnalytics analytics(file);
        analytics.StopTracking();
    }
    auto written = FileLines();
    // Had the torn text stayed, the stop record would have been joined to it and FileLines would
    // have thrown.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0]["kind"], "start");
    EXPECT_EQ(written[1]["kind"], "stop");
    EXPECT_TRUE(Logged(Log::Level::Warning, "torn"));

    // Nothing but a torn line: the file starts over empty.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << R"({"kind":)";
    {
        DesktopAnalytics analytics(file);
        analytics.StartTracking();
    }
    // Only the start record: destroying the object without StopTracking writes no stop.
    ASSERT_EQ(FileLines().size(), 1u);
}

TEST_F(AnalyticsTest, DumpCarriesTheRunsReports) {
    // Installed before the first report, so that GetAnalytics hands out the double and the dump
    // section reads from it.
    PlatformServices::Install(std::make_unique<RecordingAnalytics>());
    PlatformServices::GetAnalytics().DesignEvent("Globals", "Debug", "LevelLoaded", 1);
    nlohmann::json dump;
    DumpSections::WriteAll(dump);
    ASSERT_EQ(dump["analytics"].size(), 1u);
    EXPECT_EQ(dump["analytics"][0]["label"], "LevelLoaded");
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl")) << "the double writes no file";
    PlatformServices::Shutdown();
}
}  // namespace
