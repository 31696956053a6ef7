#pragma once
#include <string>
#include <vector>

namespace wr {

// The match messages the service must police in every room the game makes: those whose first
// argument is the sender's own actor number, and those only the master client decides.
const std::vector<std::string>& SenderStampedMessages();
const std::vector<std::string>& MasterOnlyMessages();

}  // namespace wr
