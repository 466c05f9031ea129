#ifndef VELLMAR_CORE_TESTS_READING_EXAMPLES_H
#define VELLMAR_CORE_TESTS_READING_EXAMPLES_H

#include <cstdint>
#include <string>

namespace vellmar::test {

// Worked examples of how the level field (1 to 10) reads its text: the
// integer conversion, and the field's minimum for a text that is no number.
// Texts longer than the field's two characters go to the conversion alone.
struct ReadingExample {
    std::u32string text;
    int32_t value;
};

inline const ReadingExample kReadingExamples[] = {
    {U"1", 1},    {U"7", 7},     {U"10", 10},   {U"0", 0},    {U"15", 15},  {U"99", 99},
    {U"01", 1},   {U"-5", -5},   {U"+5", 5},    {U"+7", 7},   {U"-0", 0},   {U" 5", 5},
    {U"  9", 9},  {U"$A", 10},   {U"$a", 10},   {U"xF", 15},  {U"xf", 15},  {U"X7", 7},
    {U"X9", 9},   {U"$0", 0},    {U"-$A", -10}, {U"", 1},     {U"-", 1},    {U"+", 1},
    {U"$", 1},    {U"x", 1},     {U"5.", 1},    {U".5", 1},   {U"5,", 1},   {U"5 ", 1},
    {U"  ", 1},   {U"0x", 1},    {U"$G", 1},    {U"$g", 1},   {U"A", 1},    {U"é5", 1},
    {U"\t5", 1},  {U"--", 1},    {U"5-", 1},    {U"-$", 1},   {U"+-1", 1},  {U"$-1", 1},
    {U"- 5", 1},  {U"٣", 1},     {U"\uff15", 1},
};

}  // namespace vellmar::test

#endif
