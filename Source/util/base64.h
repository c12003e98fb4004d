// Standard Base64 (RFC 4648 alphabet, "=" as fill).
#ifndef FORMULA_UTIL_BASE64_H
#define FORMULA_UTIL_BASE64_H

#include <string>

extern const std::string BASE64_CHARS;

class Base64 {
public:
    static std::string Encode(std::string const& data);
    static std::string Encode(unsigned char const* bytes, unsigned int length);
    // Stops quietly at the first "=" or byte outside the alphabet.
    static std::string Decode(std::string const& text);
};

#endif
