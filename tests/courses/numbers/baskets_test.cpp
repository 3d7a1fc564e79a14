/*
 * Drags balls to baskets and checks how far off the mouth a drop still counts and how one round
 * gives way to the next.
 */
#include "courses/numbers/baskets.hpp"

#include "support/play.hpp"

namespace brevik {
namespace {

TEST(Baskets, ABallGoesIntoItsOwnBasketOnlyAndThreeBringANewRound) {
  Play play{{.run = 2, .build = Build::Desktop}};
  play.level(Course::Numbers, "repnumbers8");
  const Ref<obj_ball_rep8> ball = play.await<obj_ball_rep8>();
  const Vec2 mouth = ball->basket->pos - Vec2{0, 40};
  // A miss by 201 sends the ball back to its start and one by 199 is taken, which pins the reach
  // at about 200.
  play.drag(*ball, mouth + Vec2{201, 0});
  play.step(40);
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->pos, ball->start);
  play.drag(*ball, mouth + Vec2{199, 0});
  play.until([] { return count<obj_basket_rep8>() == 2; });
  EXPECT_FALSE(ball);
  play.playUntil([] { return count<obj_ball_rep8>() == 3; });
  EXPECT_EQ(count<obj_basket_rep8>(), 3);
}

TEST(Baskets, RoundsFollowOneAnotherInSilenceWithNoOneLookingOn) {
  Play play{{.run = 2, .build = Build::Desktop}};
  play.level(Course::Numbers, "repnumbers8");
  const Ref<obj_ball_rep8> firstBall = play.await<obj_ball_rep8>();
  // The handle empties when its ball is destroyed, so three balls without it mean a new round, not
  // the first one.
  play.playUntil([&] { return !firstBall && count<obj_ball_rep8>() == 3; });
  play.step(seconds(20));
  EXPECT_THAT(play.voices(), IsEmpty());
  EXPECT_FALSE(any<obj_dragHand>());
  EXPECT_FALSE(any<Object>([](const Object& object) { return object.picture().name() == "spr_col_fox"; }));
}

}  // namespace
}  // namespace brevik
