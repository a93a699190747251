#include <windows.h>

#include <optional>
#include <string>
#include <utility>

#include "currency_settings.h"

namespace loan {
namespace {

// A text of the user's regional settings, as it stands now (the user's own choices over the
// locale's), in UTF-16; nothing when it cannot be read.
std::optional<std::wstring> LocaleText(LCTYPE type) {
    // The length with the closing null; the texts read here are a few characters long, but
    // the length is asked for, not assumed.
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    const int written = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text.data(), length);
    if (written <= 0) return std::nullopt;
    text.resize(static_cast<std::size_t>(written - 1));
    return text;
}

// UTF-16 to UTF-8; nothing when the text is not valid UTF-16 (a lone surrogate).
std::optional<std::string> Utf8(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size,
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0) return std::nullopt;
    std::string out(static_cast<std::size_t>(length), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, out.data(), length,
                            nullptr, nullptr) != length) {
        return std::nullopt;
    }
    return out;
}

// A regional text in UTF-8, or `fallback` when it cannot be read, is empty where empty means
// undefined, or is not valid UTF-16.
std::string Text(LCTYPE type, bool emptyIsUndefined, std::string fallback) {
    const auto text = LocaleText(type);
    if (!text || (emptyIsUndefined && text->empty())) return fallback;
    auto converted = Utf8(*text);
    return converted ? std::move(*converted) : fallback;
}

// A regional pattern code within 0..last, or `fallback`.
int Code(LCTYPE type, int last, int fallback) {
    DWORD value = 0;
    // With LOCALE_RETURN_NUMBER the buffer is the number itself; its size is counted in
    // characters.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&value), sizeof value / sizeof(WCHAR)) <= 0) {
        return fallback;
    }
    return value <= static_cast<DWORD>(last) ? static_cast<int>(value) : fallback;
}

}  // namespace

CurrencySettings RegionalCurrencySettings() {
    CurrencySettings settings;
    // The pattern codes are Windows' own, the ones money_format.cpp places the amount into.
    settings.symbol = Text(LOCALE_SCURRENCY, false, std::move(settings.symbol));
    settings.positivePattern = Code(LOCALE_ICURRENCY, 3, settings.positivePattern);
    settings.negativePattern = Code(LOCALE_INEGCURR, 15, settings.negativePattern);
    // The number separators, not the monetary ones (LOCALE_SMONTHOUSANDSEP, SMONDECIMALSEP):
    // money is shaped, and typed amounts read, with the regional thousands and decimal
    // separators as Windows' classic run-time libraries take them for money too, so a typed
    // amount uses the separator that the amounts show.
    settings.thousandsSeparator =
        Text(LOCALE_STHOUSAND, true, std::move(settings.thousandsSeparator));
    settings.decimalSeparator = Text(LOCALE_SDECIMAL, true, std::move(settings.decimalSeparator));
    return settings;
}

}  // namespace loan
