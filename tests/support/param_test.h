// SPDX-License-Identifier: Apache-2.0
// GoogleTest, with one name for instantiating a parameterised test in every version the tests
// build against. GoogleTest 1.10 renamed INSTANTIATE_TEST_CASE_P to INSTANTIATE_TEST_SUITE_P and
// deprecated the old name; Android 8.0's googletest (early 2016) has only the old one. Both take
// the same arguments, the name generator fourth.
#ifndef VESKMAPPER_TESTS_SUPPORT_PARAM_TEST_H_
#define VESKMAPPER_TESTS_SUPPORT_PARAM_TEST_H_

#include <gtest/gtest.h>

#ifdef INSTANTIATE_TEST_SUITE_P
#define VESKMAPPER_INSTANTIATE_TEST_SUITE_P INSTANTIATE_TEST_SUITE_P
#else
#define VESKMAPPER_INSTANTIATE_TEST_SUITE_P INSTANTIATE_TEST_CASE_P
#endif

#endif  // VESKMAPPER_TESTS_SUPPORT_PARAM_TEST_H_
