#pragma once
// Reads JSON text from outside the program a value at a time, straight into
// the caller's own structures, without building a tree of it: a loader asks
// for the value it expects next (an object, an array, a string, a number)
// and skips what it does not know. It accepts exactly the text a strict JSON
// parser accepts (UTF-8 checked, a leading byte order mark skipped), and its
// limits hold for every value of the text, read or skipped: nesting at most
// `maxDepth` arrays and objects deep (a flat object is depth 1), at most
// `maxEntries` items in any array or object, every number within
// ±`maxNumber`. Anything else throws JsonCursor::Error with a message that
// says what is wrong, and where (line of the text, member's key).
//
// Numbers come as the double a tree parser would hold: a whole number is
// read as an integer and converted, any other by strtod, so that a float
// taken from it is the same to the bit.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quobble {

class JsonCursor {
 public:
  struct Limits {
    int maxDepth = 0;
    std::size_t maxEntries = 0;
    double maxNumber = 0.0;
  };
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  // A number and how the text writes it (a view into the text: for messages).
  struct Number {
    double value = 0.0;
    std::string_view text;
  };

  JsonCursor(std::string_view text, Limits limits);

  // The kind of the next value (white space skipped); throws on a character
  // that starts none.
  Kind Next();
  // Reads an object: member(key) is called for each member, in the text's
  // order, and must read or skip the member's value. The key stays valid
  // until the object's next key is read.
  template <typename F>
  void Object(F&& member);
  // Reads an array: item() is called for each item and must read or skip it.
  template <typename F>
  void Array(F&& item);
  std::string String();
  Number ReadNumber();
  float Float() { return static_cast<float>(ReadNumber().value); }
  bool Boolean();
  // True, and past it, when the next value is null.
  bool TakeNull();
  // Checks and passes over the next value, whatever it is.
  void Skip();
  // Checks that nothing but white space is left.
  void End();

  // Where the next value starts, to come back to it with Seek.
  std::size_t Position();
  void Seek(std::size_t position) { at = position; }

  // Throws Error with `what` and the line the cursor is on.
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  void SkipSpace();
  [[noreturn]] void Invalid() const;
  [[noreturn]] void WrongKind(const char* wanted);
  void Expect(char c);
  // Opens an array or object ('[' or '{'): one level deeper.
  void Open(char bracket);
  // After an item: true for another (the comma passed), false at `close`.
  bool More(char close, std::size_t& count);
  // The string at the cursor, decoded; a view into the text when it holds no
  // escape, else into `scratch`.
  std::string_view StringView(std::string& scratch);
  void AppendEscape(std::string& out);
  void CheckUtf8(unsigned char lead);
  unsigned ReadHex4();
  Number ScanNumber();
  void Literal(std::string_view word);
  void SkipString();

  std::string_view text;
  std::size_t at = 0;  // byte offset of the next character
  Limits limits;
  int depth = 0;
  std::string_view key;  // the member being read, for messages
  // Keys that held escapes, decoded, by the depth of their object: a key
  // stays whole while its value (deeper) is read.
  std::vector<std::string> keyScratch;
  std::string valueScratch;  // a string value that held escapes, decoded
  char decimalPoint;         // strtod's, of the C locale in force
};

template <typename F>
void JsonCursor::Object(F&& member) {
  if (Next() != Kind::Object) WrongKind("an object");
  Open('{');
  const std::string_view outer = key;
  std::size_t count = 0;
  SkipSpace();
  if (at < text.size() && text[at] == '}') {
    ++at;
  } else {
    do {
      SkipSpace();
      if (at >= text.size() || text[at] != '"') Invalid();
      key = StringView(keyScratch[std::size_t(depth)]);
      Expect(':');
      member(key);
    } while (More('}', count));
  }
  key = outer;
  --depth;
}

template <typename F>
void JsonCursor::Array(F&& item) {
  if (Next() != Kind::Array) WrongKind("an array");
  Open('[');
  std::size_t count = 0;
  SkipSpace();
  if (at < text.size() && text[at] == ']') {
    ++at;
  } else {
    do item();
    while (More(']', count));
  }
  --depth;
}

}  // namespace quobble
