// The scratch folders of the tests: each one new and of its own, even for
// the same tag, and gone with what it holds once its object is.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "scratch-folder.hxx"

namespace {

namespace fs = std::filesystem;

TEST(scratch_folder, two_of_one_tag_differ_and_both_go) {
  std::string first;
  std::string second;
  {
    test_support::scratch_folder a("same");
    test_support::scratch_folder b("same");
    first = a.path();
    second = b.path();
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::is_directory(first));
    EXPECT_TRUE(fs::is_directory(second));
    EXPECT_TRUE(fs::is_empty(first));

    // What one holds is not in the other.
    std::string f = a.write("sub/x.txt", "text");
    EXPECT_EQ(f, first + "/sub/x.txt");
    std::ifstream in(f);
    std::string read;
    std::getline(in, read);
    EXPECT_EQ(read, "text");
    EXPECT_FALSE(fs::exists(b.file("sub/x.txt")));
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
}

TEST(scratch_folder, lies_under_the_folder_given) {
  test_support::scratch_folder outer("outer");
  std::string inner_path;
  {
    test_support::scratch_folder inner("inner", outer.file("new/base"));
    inner_path = inner.path();
    EXPECT_EQ(fs::path(inner_path).parent_path(),
              fs::path(outer.file("new/base")));
    EXPECT_EQ(fs::path(inner_path).filename().string().rfind("zemro-inner-", 0),
              0u);
  }
  EXPECT_FALSE(fs::exists(inner_path));
  EXPECT_TRUE(fs::is_directory(outer.file("new/base")));
}

} // namespace
