// marjolet-cli verbs over coupons (coupons list, add, delete-expired).
#include "cli/verbs.h"

namespace mj::cli {

std::vector<Verb> CouponVerbs() {
  return {};
}

}  // namespace mj::cli
