#include "courses/numbers/baskets.hpp"

#include "support/play.hpp"

namespace brevik {
namespace {

TEST(Baskets, ABallGoesIntoItsOwnBasketOnlyAndThreeBringANewRound) {
  Play play{{.run = 2, .build = Build::Desktop}};
  play.level(Course::Numbers, "repnumbers8");
  const Ref<obj_ball_rep8> ball = play.await<obj_ball_rep8>();
  const Vec2 mouth = ball->basket->pos - Vec2{0, 40};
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

TEST(Baskets, TheFoxSaysWhatToDoAndAHandCarriesABallWhenTheChildWaits) {
  Play play{{.run = 2, .build = Build::Desktop}};
  play.level(Course::Numbers, "repnumbers8");
  play.awaitSilence();
  EXPECT_THAT(play.voices(), Contains("numbers/baskets_1").Times(1));
  play.until([] { return any<obj_dragHand>(); });
  const Ref<obj_dragHand> hand = first<obj_dragHand>();
  const Ref<obj_ball_rep8> ball =
      first<obj_ball_rep8>([&](const auto& each) { return distance(each.pos, hand->pos) < 40; });
  ASSERT_TRUE(ball);
  const float before = distance(hand->pos, ball->basket->pos);
  play.step(20);
  ASSERT_TRUE(hand);
  EXPECT_LT(distance(hand->pos, ball->basket->pos), before - 100);
  play.events.clear();
  play.awaitSilence();
  play.tap(*first<LevelFox>());
  play.awaitSilence();
  EXPECT_THAT(play.voices(), Contains("numbers/baskets_1").Times(1));
}

}  // namespace
}  // namespace brevik
