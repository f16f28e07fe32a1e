#include <gtest/gtest.h>

#include "platform/TextFormat.h"

namespace quobble {
namespace {

TEST(TextFormat, FormatsEachPlaceholderKind) {
  const Culture en = Culture::English();
  EXPECT_EQ(TextFormat::Format(en, "YOU HAVE {0}", {42}), "YOU HAVE 42");
  EXPECT_EQ(TextFormat::Format(en, "{0}", {0.1f}), "0.1");
  EXPECT_EQ(TextFormat::Format(en, "{0}", {2.5}), "2.5");
  EXPECT_EQ(TextFormat::Format(en, "{0}|{1}", {"a", std::string("b")}), "a|b");
  EXPECT_EQ(TextFormat::Format(en, "{0:N1}", {1234.56}), "1,234.6");
  EXPECT_EQ(TextFormat::Format(en, "{0:N0}", {2.5}), "3");  // half away from zero
  EXPECT_EQ(TextFormat::Format(en, "{0:N0}", {-2.5}), "-3");
  EXPECT_EQ(TextFormat::Format(en, "{0:N2}", {1234567}), "1,234,567.00");
  EXPECT_EQ(TextFormat::Format(en, "{0:D2}", {7}), "07");
  EXPECT_EQ(TextFormat::Format(en, "{0:D2}", {123}), "123");
  EXPECT_EQ(TextFormat::Format(en, "{0:D3}", {-7}), "-007");
  EXPECT_EQ(TextFormat::Format(en, "{0:#,#}", {1234567}), "1,234,567");
  EXPECT_EQ(TextFormat::Format(en, "[{0:#,#}]", {0}), "[]");
  EXPECT_EQ(TextFormat::Format(en, "{{{0}}}", {1}), "{1}");
  EXPECT_EQ(TextFormat::Format(en, "{1}{0}", {"x", "y"}), "yx");
  // Extreme values neither crash nor lose their magnitude.
  EXPECT_EQ(TextFormat::Format(en, "{0}", {1e300}).size(), 301u);
  EXPECT_EQ(TextFormat::Format(en, "{0:D2}", {1e30}), "9200000000000000000");
}

TEST(TextFormat, UnreadablePlaceholdersAreCopied) {
  const Culture en = Culture::English();
  EXPECT_EQ(TextFormat::Format(en, "{2} {x} {0:Q} {0", {1}), "{2} {x} {0:Q} {0");
  std::string error;
  EXPECT_TRUE(TextFormat::Check("{0:D2}d:{1:D2}h {{x}}", 2, error));
  EXPECT_FALSE(TextFormat::Check("{0:D2}d:{1:D2}h", 1, error));
  EXPECT_FALSE(TextFormat::Check("{0:Z}", 1, error));
  EXPECT_FALSE(TextFormat::Check("a } b", 1, error));
}

TEST(Culture, NumbersInGermanAndFrench) {
  EXPECT_EQ(TextFormat::Format(Culture("de_DE"), "{0:N1}", {1234.5}), "1.234,5");
  EXPECT_EQ(TextFormat::Format(Culture("de_DE"), "{0}", {0.5f}), "0,5");
  // French groups with a narrow no-break space.
  EXPECT_EQ(TextFormat::Format(Culture("fr_FR"), "{0:N1}", {1234.5}), "1\u202F234,5");
}

TEST(Culture, DeviceLocaleFromLanguageNameOrEnvironment) {
  EXPECT_EQ(Culture::DeviceLocaleName("German"), "de");
  EXPECT_EQ(Culture::DeviceLocaleName("french"), "fr");
  EXPECT_EQ(Culture::DeviceLocaleName("pt_BR.UTF-8"), "pt_BR");
  EXPECT_EQ(Culture::DeviceLocaleName("Klingon!"), "en_US");
  EXPECT_EQ(Culture::LocaleOfLanguage("C"), "");
  EXPECT_EQ(Culture::LocaleOfLanguage("de_DE.UTF-8@euro"), "de_DE");
}

}  // namespace
}  // namespace quobble
