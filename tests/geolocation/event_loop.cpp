/*
 * Creates the QCoreApplication before the first test runs and destroys it after the last.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>

namespace {

class CoreApplication : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QCoreApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    // QCoreApplication keeps referring to argc and argv, so they are members declared before app_.
    int argc_ = 1;
    char name_[18] = "geolocation_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const coreApplication =
    ::testing::AddGlobalTestEnvironment(new CoreApplication);

}  // namespace
