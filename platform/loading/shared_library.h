#pragma once

#include <memory>
#include <string>

namespace platform {

/// A system library opened when a feature first needs it instead of when the program starts: FFmpeg
/// and libcurl bring about a hundred libraries with them, which cost the window and the headless
/// runs megabytes of mapped pages and milliseconds of start-up although most runs never play a video
/// or ask the network. A library once opened stays open for the rest of the run: threads and exit
/// handlers of its own may outlive anyone who used it.
class SharedLibrary {
public:
    /// The first of `names` (file names, as the dynamic loader looks them up) that opens; null, with
    /// every reason in `error`, when none does.
    static std::unique_ptr<SharedLibrary> Open(std::initializer_list<const char*> names, std::string& error);

    /// Points `function` at the library's symbol; false, with the symbol and the library named in
    /// `error`, when it has none.
    template <typename Function>
    bool Find(const char* symbol, Function*& function, std::string& error) const {
        void* address = Address(symbol, error);
        function = reinterpret_cast<Function*>(address);
        return address != nullptr;
    }

    const std::string& name() const { return name_; }

private:
    SharedLibrary(void* handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    void* Address(const char* symbol, std::string& error) const;

    void* handle_;
    std::string name_;
};

} // namespace platform
