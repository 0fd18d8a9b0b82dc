#pragma once

#include <initializer_list>
#include <optional>
#include <string>

namespace platform {

/// Attributes of an SVG root tag (`<svg ...`, up to its '>'), read and removed by hand: a compiled
/// std::regex costs more than the rasterisation of a small strip, and the large pictures of a first
/// screen ask for several.
/// An attribute is its name after white space, '=' with any white space about it, and a value in
/// double or single quotes that close.

/// The value of the first attribute `name` in `tag`; nothing when none reads so.
std::optional<std::string> SvgRootAttribute(const std::string& tag, const char* name);

/// `tag` without any of the attributes `names` and the white space before each.
std::string WithoutSvgRootAttributes(const std::string& tag, std::initializer_list<const char*> names);

} // namespace platform
