// The bar's own number writer against the culture's formatter: the same text
// in every culture, digits and marks included, on both sides of 1 km.

#include <gtest/gtest.h>

#include "localization/MeasureText.h"
#include "ui/DistanceTextWriter.h"

namespace quobble {
namespace {

TEST(DistanceTextWriter, WritesWhatTheFormatterWritesInEveryCulture) {
  const TextData texts;
  const float distances[] = {0.0f,    0.04f,   0.05f,   0.15f,    9.95f,     123.45f, 999.94f,
                             999.96f, 1000.0f, 1049.9f, 54321.0f, 999949.0f, 1.5e6f};
  for (const char* locale : {"en_US", "de_DE", "fr_FR", "ar_EG", "hi_IN", "fa_IR", "th_TH"}) {
    const Culture culture(locale);
    DistanceTextWriter writer(texts, culture);
    for (const float d : distances)
      for (const bool decimal : {true, false})
        EXPECT_EQ(writer.Write(d, decimal), MeasureText::Distance(d, decimal, texts, culture))
            << locale << " " << d << (decimal ? " N1" : " N0");
  }
  EXPECT_TRUE(DistanceTextWriter(texts, Culture::English()).FastPath());
}

}  // namespace
}  // namespace quobble
