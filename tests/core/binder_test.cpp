#include <gtest/gtest.h>

#include "engine/log.h"
#include "toolkit/binder.h"

namespace {
struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {};
struct Other : Base {};

struct Needs {
  Derived* derived = nullptr;
  Other* other = reinterpret_cast<Other*>(0x1);  // stays as it was when nothing is registered
  void DeclareInjections(Zuvo::Injector& in) {
    in.Field(derived);
    in.Field(other);
  }
};
}  // namespace

TEST(Binder, SecondRegistrationWarnsAndReplacesTheFirst) {
  Zuvo::Binder binder;
  Derived first, second;
  engine::LogCapture log;
  binder.RegisterUnique(&first);
  binder.RegisterUnique(&second);
  EXPECT_TRUE(log.Contains("A binding already exist for this type Derived"));
  EXPECT_EQ(binder.Find<Derived>(), &second);

  log.Clear();
  binder.UnregisterUnique(&first);  // no longer the registered one
  EXPECT_TRUE(log.Contains("This object is not registered."));
  EXPECT_EQ(binder.Find<Derived>(), &second);

  binder.UnregisterUnique(&second);
  EXPECT_EQ(binder.Find<Derived>(), nullptr);
}

TEST(Binder, FindMatchesTheExactRuntimeTypeOnly) {
  Zuvo::Binder binder;
  Derived d;
  Base* asBase = &d;
  binder.RegisterUnique(asBase);  // keyed by the run-time type, not the static one
  EXPECT_EQ(binder.Find<Derived>(), &d);
  EXPECT_EQ(binder.Find<Base>(), nullptr);
}

TEST(Binder, InjectionFillsFoundFieldsAndReportsMissingOnes) {
  Zuvo::Binder binder;
  Derived d;
  binder.RegisterUnique(&d);
  Needs needs;
  engine::LogCapture log;
  binder.InjectAll(needs);
  EXPECT_EQ(needs.derived, &d);
  EXPECT_EQ(needs.other, reinterpret_cast<Other*>(0x1));
  EXPECT_TRUE(log.Contains("Instance not found for type Other."));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}
