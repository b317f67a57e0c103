/*
 * Checks that CTitleBuffer joins chained pieces into a title and cuts off what exceeds its
 * capacity.
 */
#include "TitleBuffer.h"

#include <gtest/gtest.h>

#include <string>

TEST(TitleBuffer, FormatsNamesAndNumbers)
{
    CTitleBuffer<64> title;
    title.Append(L"【").Append(L"ﾋﾐｶ").AppendNumber(12).Append(L"】");
    EXPECT_EQ(std::wstring(title.GetText()), L"【ﾋﾐｶ12】");
    // INT32_MIN has no positive counterpart in 32 bits, so it catches a conversion that merely
    // negates.
    for (auto [value, text] : {std::pair{0, L"0"}, {-5, L"-5"}, {INT32_MIN, L"-2147483648"}}) {
        CTitleBuffer<64> number;
        EXPECT_EQ(std::wstring(number.AppendNumber(value).GetText()), text);
    }
}

TEST(TitleBuffer, CutsOffWhatDoesNotFitAndStaysTerminated)
{
    CTitleBuffer<8> title;
    // Capacity 8 leaves room for 7 characters: the five digits and "-6". The "x" no longer fits,
    // and the null pointer adds nothing.
    title.Append(L"12345").AppendNumber(-6789).Append(L"x").Append(nullptr);
    EXPECT_EQ(title.GetLength(), 7u);
    EXPECT_EQ(std::wstring(title.GetText()), L"12345-6");
}
