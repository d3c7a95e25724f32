/*
 * Fills a text of eight characters to the brim without an error, then shows that appending more
 * leaves it unchanged and sets the error.
 */
#include "base/fixed_text.h"

#include <gtest/gtest.h>

namespace kestrovane {
namespace {

TEST(FixedText, FillsItsCapacityExactlyAndReportsWhatIsCutOff) {
    FixedText<8> text("#{:06}", 42);
    EXPECT_EQ(text.append("{}", 'x').view(), "#000042x");
    EXPECT_EQ(errorName(text.error()), "None");

    text.append("more");
    EXPECT_STREQ(text.cString(), "#000042x");
    EXPECT_EQ(errorName(text.error()), "NoSpaceLeft");
}

} // namespace
} // namespace kestrovane
