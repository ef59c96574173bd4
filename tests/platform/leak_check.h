// Base fixture: every test ends with as many platform objects and BSTRs alive as it began.
#pragma once
#include <gtest/gtest.h>

#include "platform/com.h"

class LeakChecked : public ::testing::Test {
protected:
    void SetUp() override {
        objects_ = PlatformLiveObjectCount();
        strings_ = SysLiveStringCount();
    }
    void TearDown() override {
        EXPECT_EQ(PlatformLiveObjectCount(), objects_) << "platform objects left alive";
        EXPECT_EQ(SysLiveStringCount(), strings_) << "BSTRs left alive";
    }

private:
    long objects_ = 0, strings_ = 0;
};

// A plain object whose references the tests can count.
struct TestModule {
    static std::atomic<long>& objects() {
        static std::atomic<long> n{0};
        return n;
    }
};
struct Counted : ComObject<TestModule, IDispatch> {
    ULONG references() const { return refs(); }
};
