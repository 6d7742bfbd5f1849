#pragma once

/// All that a header needs to declare `static void Describe(meta::Class<Own, Base>& c);`.
namespace meta {

template <class T, class Base = void>
class Class;
class Type;

}  // namespace meta
