/*
 * Finds the character set of the monetary locale and converts texts from it to UTF-8 with iconv.
 * ToUtf8 returns a text already in UTF-8 as it stands; for other character sets it opens a
 * descriptor that lasts for that one call.
 */
#include "locale_text.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <clocale>

namespace loan {
namespace {

// The match is exact: another spelling of the name just takes the longer way through iconv.
bool IsUtf8(const std::string& codeset) { return codeset == "UTF-8" || codeset == "utf8"; }

// Closes the conversion descriptor on every path out.
class Converter {
public:
    explicit Converter(const std::string& from) : cd_(iconv_open("UTF-8", from.c_str())) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::optional<std::string> Convert(std::string_view text) {
        // No input byte yields more than four bytes of UTF-8.
        std::string out(text.size() * 4 + 8, '\0');
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* put = out.data();
        std::size_t outLeft = out.size();
        if (iconv(cd_, &in, &inLeft, &put, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        // A null input makes iconv write out what it still holds for the end of the text, so this
        // must come before the length is taken.
        if (iconv(cd_, nullptr, nullptr, &put, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        // outLeft is the unused tail. One ISO-8859-15 byte "é" gets a 12-byte buffer, leaves 10
        // and yields 2.
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::string MonetaryCodeset() {
    // LC_MONETARY may name another locale than LC_CTYPE: its texts are in its own codeset.
    const char* monetary = std::setlocale(LC_MONETARY, nullptr);
    if (monetary != nullptr) {
        if (locale_t locale = newlocale(LC_CTYPE_MASK, monetary, static_cast<locale_t>(nullptr))) {
            std::string codeset = nl_langinfo_l(CODESET, locale);
            // The name is copied into a string first, because freelocale may invalidate the text
            // it came from.
            freelocale(locale);
            return codeset;
        }
    }
    return nl_langinfo(CODESET);
}

std::optional<std::string> ToUtf8(std::string_view text, const std::string& codeset) {
    if (IsUtf8(codeset)) return std::string(text);
    Converter converter(codeset);
    if (!converter.ok()) return std::nullopt;
    return converter.Convert(text);
}

}  // namespace loan
