// The class-flag and handling resets every variable function starts from.
#include "core_fixture.h"

#include "core/flag_reset.h"

namespace coretest {
namespace {

// Each test starts from a variable whose 13 class flags and both handling entries are all true, so
// every false value afterwards comes from the reset under test.
class FlagResetTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        var = session->addVariable("flagged");
        // flags points into the object held by var->classFlags. TearDown clears it before var
        // releases that object.
        flags = rt::impl<rt::ClassFlagsObject>(var->classFlags);
        // An earlier description left every flag set.
        for (std::int32_t i = 0; i < hart::ClassFlagCount; ++i) flags->flags[i] = true;
        var->handling[hart::HandlingWrite] = true;
        var->handling[hart::HandlingRead] = true;
        // Cleared after setup, so the trace and the fault call counter start with the test's own
        // runtime calls.
        rt::trace().clear();
        rt::faults().reset();
    }
    void TearDown() override {
        flags = nullptr;
        var = nullptr;
        CoreTest::TearDown();
    }
    ComPtr<rt::VariableItemObject> var;
    rt::ClassFlagsObject* flags = nullptr;
};

TEST_F(FlagResetTest, ClearClassFlagsWritesThirteenFalseAscendingAndLeavesHandling) {
    ComPtr<hart::ClassFlags> classFlags = var->classFlags;
    // The first two arguments are null in every test here, so the reset works from its last
    // argument alone.
    dm::ClearClassFlags(nullptr, nullptr, classFlags);
    const auto calls = rt::trace().of("put_Flag", "ClassFlags");
    ASSERT_EQ(13u, calls.size());
    for (std::int32_t i = 0; i < 13; ++i) {
        // The i-th traced call writes flag i, so flags 0 to 12 are written in ascending order.
        EXPECT_EQ((std::vector<std::string>{std::to_string(i), "False"}), calls[i].args);
        EXPECT_FALSE(flags->flags.at(i));
    }
    EXPECT_TRUE(var->handling.at(hart::HandlingWrite));
    EXPECT_TRUE(var->handling.at(hart::HandlingRead));
    // The reset writes through the object passed in and does not replace the variable's
    // class-flags object.
    EXPECT_EQ(classFlags.get(), var->classFlags.get());
}

TEST_F(FlagResetTest, ClearHandlingWritesWriteThenReadAndLeavesClassFlags) {
    dm::VariableItemPtr obj(var.get());
    dm::ClearHandling(nullptr, nullptr, obj);
    const auto calls = rt::trace().of("put_Handling", "VariableItem");
    ASSERT_EQ(2u, calls.size());
    // Handling 0 (write) is put before handling 1 (read).
    EXPECT_EQ((std::vector<std::string>{"0", "False"}), calls[0].args);
    EXPECT_EQ((std::vector<std::string>{"1", "False"}), calls[1].args);
    EXPECT_FALSE(var->handling.at(hart::HandlingWrite));
    EXPECT_FALSE(var->handling.at(hart::HandlingRead));
    for (std::int32_t i = 0; i < 13; ++i) EXPECT_TRUE(flags->flags.at(i));
    EXPECT_EQ(obj.get(), var.get());
}

// The runtime fails the write of class flag 5: 0 to 4 are False, 6 to 12 untouched.
TEST_F(FlagResetTest, FailureAtFlagFiveEndsTheReset) {
    ComPtr<hart::ClassFlags> classFlags = var->classFlags;
    // Counting from the cleared counter, call 6 is put_Flag for flag 5. Flags 0 to 4 have already
    // been set to False when it fails.
    rt::faults().failCall(6, E_ACCESSDENIED);
    try {
        dm::ClearClassFlags(nullptr, nullptr, classFlags);
        FAIL() << "no failure";
    } catch (const ComError& e) {
        EXPECT_EQ(E_ACCESSDENIED, e.hr());
    }
    for (std::int32_t i = 0; i < 5; ++i) EXPECT_FALSE(flags->flags.at(i)) << "flag " << i;
    for (std::int32_t i = 6; i < 13; ++i) EXPECT_TRUE(flags->flags.at(i)) << "flag " << i;
    // Six put_Flag calls including the failed one, and none after it: the error ends the reset and
    // is thrown on as ComError.
    EXPECT_EQ(6u, rt::trace().count("put_Flag"));
}

TEST_F(FlagResetTest, MissingObjectsFailWithEPointer) {
    ComPtr<hart::ClassFlags> noFlags;
    dm::VariableItemPtr noVariable;
    // Null objects raise ComError rather than returning quietly.
    EXPECT_THROW(dm::ClearClassFlags(nullptr, nullptr, noFlags), ComError);
    EXPECT_THROW(dm::ClearHandling(nullptr, nullptr, noVariable), ComError);
}

}  // namespace
}  // namespace coretest
