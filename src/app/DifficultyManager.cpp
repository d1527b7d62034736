/*
 * Defines the one object whose construction fills DifficultyManager::_singleton.
 */
#include "app/DifficultyManager.h"

namespace {

DifficultyManager instance;

} // namespace
