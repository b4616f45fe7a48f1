#pragma once
// The one exception type of the libraries. Whatever a library throws is a
// VantrelError (or another std::exception); its what() is UTF-8 text that the
// shell shows to the user as it stands.
#include <stdexcept>
#include <string>

class VantrelError : public std::runtime_error {
public:
    explicit VantrelError(const std::string& utf8Message) : std::runtime_error(utf8Message) {}
    explicit VantrelError(const char* utf8Message) : std::runtime_error(utf8Message) {}
};
