// scripts/check-all-ran, which ./test runs on each suite's ctest report: any test that was
// skipped or did not run fails the suite.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "common/data_temp_dir.h"

namespace {

std::string testcase(const std::string& name, const std::string& status, const std::string& inside) {
    return "<testcase name=\"" + name + "\" classname=\"" + name + "\" time=\"0.1\" status=\"" + status + "\">" +
           inside + "</testcase>\n";
}

// Inputs: ctest reports (the shapes ctest writes for each outcome). Expected: the exit status.
TEST(CheckAllRan, AnySkippedOrNotRunTestFails) {
    // Every row but the empty one starts with this passing test, so an expected 1 there comes from
    // the second test and not from a report without passes.
    const std::string ran = testcase("A.Passes", "run", "<system-out>[       OK ] A.Passes</system-out>");
    const std::string failed = testcase("A.Fails", "fail", "<failure message=\"Failed\"/>");
    const struct {
        const char* what;
        std::string cases;
        int status;
    } cases[] = {
        {"all ran", ran + ran, 0},
        {"a failure is the suite's own verdict", ran + failed, 0},
        {"a skipped test that ctest saw", ran + testcase("T.Skips", "notrun", "<skipped message=\"SKIP_REGULAR_EXPRESSION_MATCHED\"/>"), 1},
        {"a skipped test that ctest missed", ran + testcase("T.Skips", "run", "<system-out>[  SKIPPED ] T.Skips</system-out>"), 1},
        {"missing executable", ran + testcase("T.Gone", "notrun", "<skipped message=\"Unable to find executable\"/>"), 1},
        {"disabled", ran + testcase("T.Off", "disabled", ""), 1},
        {"no tests at all", "", 1},
    };
    for (const auto& c : cases) {
        sftest::TempDir dir("check-all-ran");
        const std::string report = dir.file("report.xml");
        // With empty cases this is still a well-formed suite, just one with no testcase in it.
        sftest::writeAll(report, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuite name=\"t\">\n" + c.cases +
                                     "</testsuite>\n");
        const std::string command = std::string(STARFOLD_SOURCE_DIR) + "/scripts/check-all-ran " + report + " dev 2>/dev/null";
        const int raw = std::system(command.c_str());
        // A script ended by a signal gives -1, which matches neither expected status, so its row
        // fails whichever way it was meant to go.
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.status) << c.what;
    }
    // A report that cannot be read must not pass as a clean one; here any non-zero status will do.
    EXPECT_NE(std::system((std::string(STARFOLD_SOURCE_DIR) + "/scripts/check-all-ran /nonexistent.xml 2>/dev/null").c_str()), 0);
}

}  // namespace
