#include "locale_text_linux.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <clocale>

namespace loan {
namespace {

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

}  // namespace

std::string MonetaryCodeset() {
    // LC_MONETARY may name another locale than LC_CTYPE: its texts are in its own codeset.
    const char* monetary = std::setlocale(LC_MONETARY, nullptr);
    if (monetary != nullptr) {
        if (locale_t locale = newlocale(LC_CTYPE_MASK, monetary, static_cast<locale_t>(nullptr))) {
            std::string codeset = nl_langinfo_l(CODESET, locale);
            freelocale(locale);
            return codeset;
        }
    }
    return nl_langinfo(CODESET);
}

Utf8Converter::Utf8Converter(const std::string& codeset)
    : passThrough_(codeset == "UTF-8"),
      descriptor_(passThrough_ ? kNoDescriptor : iconv_open("UTF-8", codeset.c_str())) {}

Utf8Converter::~Utf8Converter() {
    if (descriptor_ != kNoDescriptor) iconv_close(descriptor_);
}

std::optional<std::string> Utf8Converter::operator()(std::string_view text) const {
    if (passThrough_) return std::string(text);
    if (descriptor_ == kNoDescriptor) return std::nullopt;
    // No input byte yields more than four bytes of UTF-8.
    std::string out(text.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* put = out.data();
    std::size_t outLeft = out.size();
    // The closing call ends the text and leaves the descriptor in its initial state.
    const bool converted = iconv(descriptor_, &in, &inLeft, &put, &outLeft) != kFailed;
    if (iconv(descriptor_, nullptr, nullptr, &put, &outLeft) == kFailed || !converted) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace loan
