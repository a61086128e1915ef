-- A small second test type (car), so that lists filtered by test type have real neighbours.
-- Counts are filled in from the rows by 90-counts.sql; the topic weights add up to the mock test's 10 questions.
INSERT INTO testTypes (id, alias, name, questionCount, moduleCount, topicCount, mockTestQuestionCount,
                       mockTestCorrectQuestionsToPassCount, mockTestDurationSeconds, hasCaseStudies)
VALUES (2, 'CAR', 'Car', 0, 0, 0, 10, 9, 3420, 0);

-- Topic 101
INSERT INTO topics (id, testTypeId, name, covers, iconFilename, mockTestQuestionCount, mockTestCorrectQuestionCount) VALUES
 (101, 2, 'Alertness and attitude', 'Concentration, distractions and looking well ahead', 'topic-driver.png', 4, 3);
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (1011, 101, 'Concentration', 1),
 (1012, 101, 'Anticipation', 2);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (101001, 1011, 'You are driving and your mobile phone rings. What should you do?', '', 'Holding a phone while driving is against the law, and even a hands-free call takes your mind off the road. Let it ring and deal with it once you have stopped somewhere safe.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1010011, 101001, 'Slow down and answer it quickly', '', 0),
 (1010012, 101001, 'Hold the phone on speaker and keep both eyes on the road', '', 0),
 (1010013, 101001, 'Answer it if the road is quiet', '', 0),
 (1010014, 101001, 'Let it ring and deal with it when you have parked safely', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (101002, 1011, 'Mark two answers: Which of these can distract you while you are driving?', '', 'Anything that takes your eyes, hands or mind off driving is a distraction. Set up your satellite navigation before you set off, and stop to eat or drink.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1010021, 101002, 'Eating or drinking', '', 1),
 (1010022, 101002, 'Checking your mirrors', '', 0),
 (1010023, 101002, 'Changing the settings of a satellite navigation system', '', 1),
 (1010024, 101002, 'Keeping a safe gap from the vehicle ahead', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (101003, 1012, 'A ball bounces into the road ahead of you. What should you do?', '', 'Where a ball goes, a child may follow without looking. Slow down and be ready to stop.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1010031, 101003, 'Slow down and be ready for a child to run out after it', '', 1),
 (1010032, 101003, 'Swerve round the ball at your normal speed', '', 0),
 (1010033, 101003, 'Carry on, as the ball will roll away', '', 0),
 (1010034, 101003, 'Sound your horn and keep going', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (101004, 1012, 'Why should you look well down the road as you drive?', '', 'Seeing hazards early gives you time to slow down smoothly and plan what to do, instead of braking hard at the last moment.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1010041, 101004, 'To keep the car in the middle of the lane', '', 0),
 (1010042, 101004, 'So that you can drive closer to the vehicle ahead', '', 0),
 (1010043, 101004, 'To give yourself time to deal with hazards', '', 1),
 (1010044, 101004, 'So that you need not use your mirrors', '', 0);

-- Topic 102
INSERT INTO topics (id, testTypeId, name, covers, iconFilename, mockTestQuestionCount, mockTestCorrectQuestionCount) VALUES
 (102, 2, 'Safety and your vehicle', 'Tyres, vehicle checks, seat belts and head restraints', 'topic-condition.png', 3, 3);
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (1021, 102, 'Vehicle checks', 1),
 (1022, 102, 'Seat belts and restraints', 2);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (102001, 1021, 'What is the legal minimum tread depth for car tyres?', '', 'Car tyres must have at least 1.6 mm of tread across the central three-quarters of the width, in a band right round the tyre. Grip in the wet falls off well before that, so many drivers change tyres sooner.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1020011, 102001, '2.5 mm across the centre of the tread only', '', 0),
 (1020012, 102001, '0.8 mm anywhere on the tread', '', 0),
 (1020013, 102001, '1.6 mm across the central three-quarters', '', 1),
 (1020014, 102001, '1 mm across the full width of the tread', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (102002, 1021, 'When should you check the pressure of your tyres?', '', 'Tyres warm up as you drive, which raises the pressure, so a reading taken after a journey is misleading. Check them cold, before you set off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1020021, 102002, 'When the tyres are cold', '', 1),
 (1020022, 102002, 'Only when the car is fully loaded', '', 0),
 (1020023, 102002, 'After a long motorway journey', '', 0),
 (1020024, 102002, 'Only at the annual MOT test', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (102003, 1022, 'What is the main purpose of a correctly adjusted head restraint?', '', 'A head restraint set at the right height stops the head being thrown backwards in a crash, which reduces neck injuries.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1020031, 102003, 'To make the seat more comfortable on long journeys', '', 0),
 (1020032, 102003, 'To reduce the risk of neck injury in a collision', '', 1),
 (1020033, 102003, 'To stop passengers seeing the road', '', 0),
 (1020034, 102003, 'To hold the seat belt in place', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (102004, 1022, 'Who is responsible for making sure that a passenger under 14 wears a seat belt or suitable child restraint?', '', 'The driver must make sure that children under 14 use a seat belt or the right child restraint. Passengers aged 14 and over are responsible for themselves.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1020041, 102004, 'The child', '', 0),
 (1020042, 102004, 'The driver', '', 1),
 (1020043, 102004, 'The front-seat passenger', '', 0),
 (1020044, 102004, 'The child''s parent, wherever they sit', '', 0);

-- Topic 103
INSERT INTO topics (id, testTypeId, name, covers, iconFilename, mockTestQuestionCount, mockTestCorrectQuestionCount) VALUES
 (103, 2, 'Rules of the road', 'Speed limits, junctions and priorities', 'topic-signs.png', 3, 3);
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (1031, 103, 'Speed limits', 1),
 (1032, 103, 'Junctions and priority', 2);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (103001, 1031, 'You are driving a car on a single carriageway road. What is the speed limit where this sign applies?', 'sign-national-speed-limit.png', 'The sign means the national speed limit applies. For cars that is 60 mph on single carriageways and 70 mph on dual carriageways and motorways. It is a limit, not a target.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1030011, 103001, '70 mph', '', 0),
 (1030012, 103001, '40 mph', '', 0),
 (1030013, 103001, '60 mph', '', 1),
 (1030014, 103001, '50 mph', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (103002, 1031, 'In England, what is the speed limit for cars on a road with street lights in a built-up area, unless signs show otherwise?', '', 'A road with street lights in a built-up area normally has a 30 mph limit in England unless signs show a different one. Look out for repeater signs when the limit differs.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1030021, 103002, '20 mph', '', 0),
 (1030022, 103002, '50 mph', '', 0),
 (1030023, 103002, '40 mph', '', 0),
 (1030024, 103002, '30 mph', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (103003, 1032, 'You reach a crossroads where there are no signs or road markings. Who has priority?', '', 'At an unmarked crossroads nobody has priority. Slow down, look carefully in all directions and be ready to give way.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1030031, 103003, 'Traffic going straight on', '', 0),
 (1030032, 103003, 'The vehicle that reaches it first', '', 0),
 (1030033, 103003, 'Traffic on the wider road', '', 0),
 (1030034, 103003, 'No one has priority', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (103004, 1032, 'As you reach a roundabout, to whom should you normally give way?', '', 'Unless signs or markings say otherwise, give way to traffic coming from your right, which is already on the roundabout.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (1030041, 103004, 'No one, if you are going straight on', '', 0),
 (1030042, 103004, 'Traffic waiting to join from the opposite side', '', 0),
 (1030043, 103004, 'Traffic coming from your left', '', 0),
 (1030044, 103004, 'Traffic coming from your right', '', 1);
