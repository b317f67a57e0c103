// The calculator's printed text: numbers as a stream writes them, at the ends
// of each width's range.
#include "TextOut.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>

namespace {

template <class T>
void ExpectAsStream(T n)
{
    std::ostringstream stream;
    stream << "[" << n << "]";
    CTextOut out;
    out << "[" << n << "]";
    EXPECT_EQ(out.Text(), stream.str());
}

template <class T>
void ExpectEnds()
{
    for (T n : {std::numeric_limits<T>::min(), static_cast<T>(std::numeric_limits<T>::min() + 1), static_cast<T>(0),
                static_cast<T>(1), static_cast<T>(9), static_cast<T>(10), std::numeric_limits<T>::max()})
        ExpectAsStream(n);
}

}  // namespace

TEST(TextOut, NumbersAsAStreamWritesThem)
{
    ExpectEnds<int>();
    ExpectEnds<std::int32_t>();
    ExpectEnds<std::int64_t>();
    ExpectEnds<std::uint32_t>();
    ExpectEnds<std::size_t>();
    ExpectEnds<long>();
    ExpectEnds<unsigned long long>();
    ExpectAsStream(static_cast<short>(-7));
    CTextOut out;
    out << 'x' << std::string("yz") << "";
    EXPECT_EQ(out.Text(), "xyz");
}
