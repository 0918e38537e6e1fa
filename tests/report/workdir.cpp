// The report writes its plot files ("<id>01.SPF", "<id>02.SPF") into the
// working folder, with an empty component id as "01.SPF" and "02.SPF".
// Each test process works in a fresh folder of its own, removed at the
// end, so that no run leaves plot files in the build or source tree and
// parallel processes do not share them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class Own_Working_Folder : public testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "karn07_report_XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        folder_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    void TearDown() override
    {
        if (folder_.empty())
            return;
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

const testing::Environment* const own_folder = testing::AddGlobalTestEnvironment(new Own_Working_Folder);

} // namespace
