/*
 * Wraps dlopen and dlsym: Open tries the names in order and keeps the first that loads, and
 * Address looks up one symbol in it.
 */
#include "platform/loading/shared_library.h"

#include <dlfcn.h>

namespace platform {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(std::initializer_list<const char*> names, std::string& error) {
    std::string reasons;
    for (const char* name : names) {
        // Local: the symbols are looked up here only, never by the libraries loaded after it.
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, name));
        // Read once into `why`, because dlerror clears the message and a second call would give
        // null.
        const char* why = dlerror();
        if (!reasons.empty()) reasons += "; ";
        reasons += why ? why : std::string(name) + ": cannot be opened";
    }
    // Reasons stay empty only when the list of names was empty.
    error = reasons.empty() ? "no library named" : reasons;
    return nullptr;
}

void* SharedLibrary::Address(const char* symbol, std::string& error) const {
    dlerror();
    void* address = dlsym(handle_, symbol);
    if (!address) error = name_ + " has no " + symbol;
    return address;
}

} // namespace platform
