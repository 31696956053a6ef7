#include "frontend/NameTags.h"
namespace wr::NameTags {
void ShowAll(bool) {}
}
