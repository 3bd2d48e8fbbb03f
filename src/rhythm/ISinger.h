#pragma once
// A singer of the stage: the four animations its tiles ask for, each for a lane.
namespace tunefall {

class ISinger {
public:
    virtual ~ISinger() = default;
    virtual void Sing(int lane) = 0;
    virtual void SingLongStart(int lane) = 0;
    virtual void SingLongEnd(int lane) = 0;
    virtual void MissNote(int lane) = 0;
};

}  // namespace tunefall
