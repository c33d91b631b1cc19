#pragma once
// The morale step of the night. Once the game is past its first month, low morale brings warnings
// and then crises: suicide, murder, fights, desertion, strikes, riots and food theft, each told in
// one report. Nothing is kept here.
namespace tolvane2::events {

class MoraleManager {
  public:
    static void doMorale();
};

}  // namespace tolvane2::events
