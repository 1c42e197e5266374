/*
 * Appends each requested page call to one process-wide list and logs it, since there is no page to
 * run it.
 */
#include "platform/core/host_page.h"

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace plat {

namespace {
std::vector<HostPage::Call>& registro() {
  static std::vector<HostPage::Call> r;
  // Runs once, on first use, so the list is emptied along with the other statics.
  static const bool registered = Statics::add([] { r.clear(); });
  (void)registered;
  return r;
}
}  // namespace

bool HostPage::present() { return false; }

void HostPage::call(const std::string& function, int32_t argument) {
  registro().push_back({function, argument});
  log("host page: no page to call " + function + "(" + std::to_string(argument) + ")");
}

const std::vector<HostPage::Call>& HostPage::calls() { return registro(); }

void HostPage::reset() { registro().clear(); }

}  // namespace plat
