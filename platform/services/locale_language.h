#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The device language out of a POSIX locale name, as DeviceServices::DeviceLanguageCode gives it.
class LocaleLanguage {
public:
    /// "es_ES.UTF-8" gives "es-ES", "pt_br" gives "pt-BR", "de" gives "de". The C and POSIX locales
    /// (with any codeset) and an empty name give "en": they name no language and show the system's
    /// own untranslated messages, which are English. Anything else unreadable gives "".
    static std::string CodeFromLocale(std::string_view locale);
    /// The locale that decides the language of messages: the first of LC_ALL, LC_MESSAGES and LANG
    /// that is set and not empty, in the order POSIX gives them precedence; "" when none is.
    static std::string MessagesLocaleFromEnvironment();
};

} // namespace platform
