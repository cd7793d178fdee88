/*
 * Checks case conversion of UTF-8 text against literal results, including ß, which grows to SS in
 * upper case.
 */
#include "engine/ui/text_case.h"

#include <gtest/gtest.h>

namespace nest {
namespace {

TEST(TextCase, UpperAndLowerKeepAccentsInEveryLanguage) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"Nest grove", "NEST GROVE", "nest grove"},        {"¿Añadir más?", "¿AÑADIR MÁS?", "¿añadir más?"},
        {"Größe ändern", "GRÖSSE ÄNDERN", "größe ändern"}, {"Über Öl", "ÜBER ÖL", "über öl"},
        {"¡Éxito! 50 💎", "¡ÉXITO! 50 💎", "¡éxito! 50 💎"},  {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUpper(c.text), c.upper) << c.text;
        EXPECT_EQ(ToLower(c.text), c.lower) << c.text;
    }
}

TEST(TextCase, MalformedBytesBecomeReplacementCharacters) {
    // The literals are split because a hex escape takes in every hex digit after it, so b or B
    // would join the byte before.
    EXPECT_EQ(ToUpper("a\xFF"
                      "b"),
              "A\xEF\xBF\xBD"
              "B");
}

}  // namespace
}  // namespace nest
