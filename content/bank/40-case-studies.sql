-- The case studies of the LGV test: each scenario closes a mock test with its questions in order.
-- Their questions are ordinary bank questions, ids topic*1000+900 onwards, in each topic's first module;
-- textOverride words the question for the scenario.
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (2900, 21, 'Under the GB drivers'' hours rules, what is the most driving you may do before you must take a break?', '', 'After 4 hours 30 minutes of driving you must take a break of at least 45 minutes, unless you begin a rest period. The break may be split into 15 minutes followed by 30 minutes, taken in that order.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (29001, 2900, '6 hours', '', 0),
 (29002, 2900, '3 hours', '', 0),
 (29003, 2900, '5 hours 30 minutes', '', 0),
 (29004, 2900, '4 hours 30 minutes', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (5900, 51, 'During your walk-round check you find that one of the straps securing your load is frayed. What should you do?', '', 'A damaged strap may fail under the forces of braking or cornering and let the load shift. Replace it before you set off; you are responsible for the security of the load you drive.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (59001, 5900, 'Use it, as the other straps will take the strain', '', 0),
 (59002, 5900, 'Replace the strap before setting off', '', 1),
 (59003, 5900, 'Report it when you return to the depot', '', 0),
 (59004, 5900, 'Tie a knot in the frayed part', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (4900, 41, 'You begin to feel drowsy while driving on a motorway. What should you do?', '', 'Tiredness causes many serious lorry crashes. Open a window for fresh air only long enough to reach the next services or exit, then stop and rest. The hard shoulder is for emergencies, not for a rest.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (49001, 4900, 'Stop on the hard shoulder for a short sleep', '', 0),
 (49002, 4900, 'Turn up the radio and carry on', '', 0),
 (49003, 4900, 'Leave at the next services or exit and rest', '', 1),
 (49004, 4900, 'Speed up to finish your journey sooner', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7900, 71, 'Mark two answers: Strong crosswinds are forecast. Where are you most likely to be affected?', '', 'Wind hits hardest where the road is exposed, such as on high bridges and viaducts, and where you pass out of shelter, at gaps between buildings or the end of a cutting. Slow down and keep a firm grip on the steering.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (79001, 7900, 'On open stretches of road and gaps between buildings', '', 1),
 (79002, 7900, 'In a cutting sheltered by steep banks', '', 0),
 (79003, 7900, 'In a tunnel', '', 0),
 (79004, 7900, 'On high bridges and viaducts', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (2901, 21, 'You take your break from driving in one go rather than splitting it. How long must it be?', '', 'A break taken in one piece must last at least 45 minutes. If you split it, the first part must be at least 15 minutes and the second at least 30 minutes.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (29011, 2901, 'At least 45 minutes', '', 1),
 (29012, 2901, 'At least 30 minutes', '', 0),
 (29013, 2901, 'At least 15 minutes', '', 0),
 (29014, 2901, 'At least 1 hour 30 minutes', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12900, 121, 'You are waiting at red traffic lights to turn left. A cyclist is waiting just in front of the nearside of your cab. What should you do when the lights change?', '', 'A rider close to the front nearside of a lorry may be hidden from view. Check your front and nearside mirrors and let the cyclist move away first; never turn across their path.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (129001, 12900, 'Turn, as the cyclist must give way to you', '', 0),
 (129002, 12900, 'Move off quickly to get ahead of the cyclist', '', 0),
 (129003, 12900, 'Sound your horn and turn', '', 0),
 (129004, 12900, 'Check your mirrors and let the cyclist go before you turn', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12901, 121, 'At traffic lights with an advanced stop line for cyclists, where must you stop when the lights are red?', '', 'You must stop at the first white line and leave the area between the two lines clear for cyclists. If the lights change to red after you have crossed the first line, stop at the second line.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (129011, 12901, 'At the second white line', '', 0),
 (129012, 12901, 'At the first white line, leaving the cyclists'' area clear', '', 1),
 (129013, 12901, 'Anywhere within the cyclists'' area', '', 0),
 (129014, 12901, 'Beside the traffic light', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13900, 131, 'A road has a restriction for goods vehicles over 7.5 tonnes with an ''Except for loading'' plate. You must deliver to a shop in that road. What may you do?', '', 'The plate lets you enter the restricted area to load or unload at an address within it. You must not use the road as a through route, and you should leave by the most direct way.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (139001, 13900, 'Enter the road to make your delivery', '', 1),
 (139002, 13900, 'You must not enter the road at all', '', 0),
 (139003, 13900, 'Enter only if your lorry is empty', '', 0),
 (139004, 13900, 'Enter only after 8 pm', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13901, 131, 'You see a sign saying that a road is unsuitable for heavy goods vehicles. What should you do?', '', 'The sign gives advice rather than a legal ban, but the road may be narrow, steep or twisting, or have a low structure. Plan another route, even if your satellite navigation system says otherwise.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (139011, 13901, 'Find another route', '', 1),
 (139012, 13901, 'Follow the satellite navigation system''s route', '', 0),
 (139013, 13901, 'Carry on, as it is only advice', '', 0),
 (139014, 13901, 'Drive through at walking pace', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (6900, 61, 'You are about to move off from the kerb after a delivery in a busy street. Which area is hardest to see from the driving seat?', '', 'Close to the front and nearside of the cab, pedestrians and cyclists can be out of your direct view. Check the front and close-proximity mirrors, and any camera, just before you move off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (69001, 6900, 'The road far ahead of you', '', 0),
 (69002, 6900, 'The pavement on the other side of the road', '', 0),
 (69003, 6900, 'The area close to the front and nearside of the cab', '', 1),
 (69004, 6900, 'The offside lane behind you', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (1900, 11, 'Where should the height of your vehicle be shown to you as the driver?', '', 'A goods vehicle more than 3 metres high must show its overall travelling height in the cab, where the driver can easily see it. Update the notice if a different trailer or load changes the height.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (19001, 1900, 'On a notice in the cab that you can easily read', '', 1),
 (19002, 1900, 'Only on the vehicle''s registration certificate', '', 0),
 (19003, 1900, 'It need not be shown', '', 0),
 (19004, 1900, 'On the rear of the trailer', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13902, 131, 'You see a warning sign showing a headroom of 4.4 metres. Your vehicle is 4.9 metres high. What should you do?', '', 'Your vehicle will not fit under the bridge. Stop in a safe place before you reach it and find another route; ask for help with reversing or traffic control if you need to turn round.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (139021, 13902, 'Drive through slowly in the middle of the road', '', 0),
 (139022, 13902, 'Stop before you reach the bridge and find another route', '', 1),
 (139023, 13902, 'Let some air out of the tyres', '', 0),
 (139024, 13902, 'Carry on if other lorries have gone through', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8900, 81, 'Your vehicle hits a railway bridge. What should you do first?', '', 'A train could be about to cross a damaged bridge. Call the railway''s emergency number shown on the bridge''s identity plate, or call 999, so that trains can be stopped. Then deal with the rest of the scene.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (89001, 8900, 'Walk on to the railway line to check the damage', '', 0),
 (89002, 8900, 'Drive on to the next junction', '', 0),
 (89003, 8900, 'Phone the railway emergency number shown on the bridge, or 999', '', 1),
 (89004, 8900, 'Wait for the police to find you', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8901, 81, 'Your vehicle damages property but there is nobody to give your details to. When must you report it to the police?', '', 'If you cannot give your name and address at the scene, you must report the incident to the police as soon as you reasonably can, and in any case within 24 hours.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (89011, 8901, 'Only when your insurer asks you to', '', 0),
 (89012, 8901, 'Only if someone was hurt', '', 0),
 (89013, 8901, 'Within 7 days', '', 0),
 (89014, 8901, 'As soon as reasonably possible and within 24 hours', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (3900, 31, 'While you are driving, the low air pressure warning light comes on. What should you do?', '', 'Low air pressure means your service brakes may not work properly. Stop as soon as it is safe to do so and do not drive on until the fault has been put right.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (39001, 3900, 'Carry on to your destination', '', 0),
 (39002, 3900, 'Pump the brake pedal and carry on', '', 0),
 (39003, 3900, 'Stop as soon as it is safe and have the fault checked', '', 1),
 (39004, 3900, 'Drive faster to build up pressure', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (8902, 81, 'Your lorry has broken down on the hard shoulder of a motorway. Where should you wait for help?', '', 'Leave the vehicle by the nearside door and wait well away from it, behind the safety barrier where there is one. Vehicles parked on the hard shoulder are sometimes hit by passing traffic.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (89021, 8902, 'On the hard shoulder in front of your lorry', '', 0),
 (89022, 8902, 'Behind the safety barrier, well away from the vehicle', '', 1),
 (89023, 8902, 'In the cab with your seat belt on', '', 0),
 (89024, 8902, 'In the nearside lane, waving traffic past', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (9900, 91, 'What is the legal minimum tread depth for the tyres of a lorry?', '', 'Tyres on goods vehicles over 3,500 kg must have at least 1 mm of tread across three-quarters of the width, in a band right round the tyre. Look also for cuts, bulges and objects in the tread.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (99001, 9900, '1.6 mm across the full width', '', 0),
 (99002, 9900, '1 mm across three-quarters of the width, all the way round', '', 1),
 (99003, 9900, '2 mm in the centre of the tread', '', 0),
 (99004, 9900, '0.5 mm anywhere on the tread', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (10900, 101, 'You must park overnight with a loaded vehicle. Where is the safest place to do so?', '', 'A secure, lit lorry park with staff or cameras reduces the risk of theft of the load, fuel or vehicle. Lay-bys and quiet industrial estates are targets for thieves.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (109001, 10900, 'A secure lorry park', '', 1),
 (109002, 10900, 'An unlit industrial estate', '', 0),
 (109003, 10900, 'The hard shoulder of a motorway', '', 0),
 (109004, 10900, 'A quiet lay-by', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (2902, 21, 'What is the normal minimum daily rest period under the GB drivers'' hours rules?', '', 'A regular daily rest is at least 11 hours. It can be reduced to 9 hours no more than three times between any two weekly rest periods.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (29021, 2902, '11 hours', '', 1),
 (29022, 2902, '8 hours', '', 0),
 (29023, 2902, '12 hours', '', 0),
 (29024, 2902, '9 hours', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11900, 111, 'Mark two answers: Which of these will help you use less fuel?', '', 'Looking well ahead lets you avoid needless braking and speeding up. Keeping the engine speed within the green band of the rev counter, and block changing where you can, also cuts fuel use.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (119001, 11900, 'Keeping the engine speed in the green band of the rev counter', '', 1),
 (119002, 11900, 'Braking hard at the last moment', '', 0),
 (119003, 11900, 'Using the highest possible engine speed in each gear', '', 0),
 (119004, 11900, 'Planning ahead so that you can keep moving steadily', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11901, 111, 'You are parked and waiting to load. What should you do with the engine?', '', 'An idling engine burns fuel, gives off exhaust and makes noise while getting you nowhere. Switch it off while you wait.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (119011, 11901, 'Leave it running to keep the cab warm', '', 0),
 (119012, 11901, 'Rev it from time to time to keep it ready', '', 0),
 (119013, 11901, 'Switch it off', '', 1),
 (119014, 11901, 'Leave it running to keep the batteries charged', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (5901, 51, 'You have delivered part of your load. Why might you need to move the rest of it?', '', 'As a load is removed, the weight on each axle changes, and the front axle can become overloaded even though the vehicle is lighter. Move the remaining load so that each axle stays within its limit and the load is secure.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (59011, 5901, 'To make the lorry look fuller', '', 0),
 (59012, 5901, 'To use less fuel at the next drop', '', 0),
 (59013, 5901, 'To keep each axle within its weight limit', '', 1),
 (59014, 5901, 'To help the tachograph record correctly', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14900, 141, 'Which card proves that you hold the Driver CPC and must be carried when you drive professionally?', '', 'The Driver Qualification Card shows that you hold a Driver CPC and when it runs out. You must carry it whenever you drive a lorry for work.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (149001, 14900, 'The Driver Qualification Card', '', 1),
 (149002, 14900, 'The tachograph driver card', '', 0),
 (149003, 14900, 'The insurance certificate', '', 0),
 (149004, 14900, 'The operator''s licence disc', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (4901, 41, 'You are running late for a delivery. What should you do?', '', 'Speeding or cutting breaks to make up time puts everyone at risk and can break the law. Let the customer or your transport office know that you will be late and drive as normal.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (49011, 4901, 'Skip your next break', '', 0),
 (49012, 4901, 'Drive faster to make up the time', '', 0),
 (49013, 4901, 'Take a short cut on roads unsuitable for lorries', '', 0),
 (49014, 4901, 'Tell your transport office or the customer and keep to normal safe driving', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12902, 121, 'Why should you take extra care when you pass horse riders in a large vehicle?', '', 'A horse can be startled by the size and noise of a lorry and may swerve or kick out into your path. Pass slowly, at less than 10 mph, leave at least 2 metres and avoid sudden noise, or wait behind until there is room.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (129021, 12902, 'Riders must give way to goods vehicles', '', 0),
 (129022, 12902, 'Horses are not affected by engine noise', '', 0),
 (129023, 12902, 'Horses always move onto the verge to let lorries pass', '', 0),
 (129024, 12902, 'A horse may be startled and move suddenly into your path', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (7901, 71, 'How much longer can your stopping distance be on an icy road than on a dry one?', '', 'On ice your stopping distance can be up to ten times longer than on a dry road. Drive slowly, brake gently and well ahead, and leave a much larger gap.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (79011, 7901, 'Twice as long', '', 0),
 (79012, 7901, 'It is no longer if your tyres are good', '', 0),
 (79013, 7901, 'Three times as long', '', 0),
 (79014, 7901, 'Up to ten times longer', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (3901, 31, 'You are about to drive down a long, steep hill. What should you do to avoid your brakes fading?', '', 'Brakes that are used for a long time get hot and lose their power. Choose a lower gear before the descent and use the endurance brake, such as an exhaust brake or retarder, to help control your speed.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (39011, 3901, 'Change to a lower gear before you start down and use the endurance brake', '', 1),
 (39012, 3901, 'Switch off the endurance brake', '', 0),
 (39013, 3901, 'Select neutral to coast down', '', 0),
 (39014, 3901, 'Keep the service brake on lightly all the way down', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (11902, 111, 'Your tipper is leaving a quarry and is dropping mud on the road. What should you do?', '', 'Mud on the road is slippery and dangerous to others, especially motorcyclists and cyclists. Use the wheel wash before you leave and make sure any mud you drop is cleared up.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (119021, 11902, 'Leave it, as the rain will wash it away', '', 0),
 (119022, 11902, 'Use the wheel wash and make sure any mud on the road is cleared', '', 1),
 (119023, 11902, 'Drive faster so that the mud flies off', '', 0),
 (119024, 11902, 'Carry on, as quarry traffic is exempt', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (5902, 51, 'Mark two answers: Before you raise the body of a tipper, what should you check?', '', 'A raised tipper body can touch overhead power lines, and a lorry can overturn if it tips on a slope or soft ground. Look up and check the ground before you tip.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (59021, 5902, 'That the ground is firm and level', '', 1),
 (59022, 5902, 'That the fuel tank is full', '', 0),
 (59023, 5902, 'That there are no overhead power lines or other obstructions', '', 1),
 (59024, 5902, 'That the radio is switched off', '', 0);

-- Case study 1
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (1, 22, 'You start at 04:30 at a depot in Leeds. Your vehicle is a 44-tonne articulated lorry with a curtain-sided trailer loaded with pallets of bottled water for a supermarket depot near Bristol. During your walk-round check you notice that one of the load straps is frayed. Most of the route is motorway, and strong crosswinds are forecast for the M5 later in the morning.', 1);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (101, 1, 5900, 'During your check you find the frayed load strap. What should you do?', 1),
 (102, 1, 2900, 'You leave Leeds at 05:00. What is the most driving you may do before you must take a break?', 2),
 (103, 1, 2901, 'You reach services on the M42 and take your break in one go. How long must it be?', 3),
 (104, 1, 4900, 'Back on the M5 you start to feel drowsy. What should you do?', 4),
 (105, 1, 7900, 'Mark two answers: On the M5, where are the forecast crosswinds most likely to affect your lorry?', 5);

-- Case study 2
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (2, 22, 'You drive a 26-tonne rigid lorry delivering building materials in a city centre. The streets are busy with cyclists and pedestrians. Your first drop is at a builder''s merchant in a road with a 7.5-tonne goods vehicle restriction marked ''Except for loading''. Your satellite navigation system then suggests a short cut along a narrow lane signed as unsuitable for heavy goods vehicles.', 2);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (201, 2, 12901, 'You stop at red lights with an advanced stop line for cyclists. Where must you stop?', 1),
 (202, 2, 12900, 'At the lights you want to turn left and a cyclist waits just in front of your nearside. What should you do when the lights change?', 2),
 (203, 2, 13900, 'Your first drop is in the road with the 7.5-tonne restriction and the ''Except for loading'' plate. What may you do?', 3),
 (204, 2, 6900, 'After unloading at the builder''s merchant, which area is hardest for you to see as you move off from the kerb?', 4),
 (205, 2, 13901, 'The suggested short cut is signed as unsuitable for heavy goods vehicles. What should you do?', 5);

-- Case study 3
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (3, 22, 'You are driving a double-deck trailer 4.9 metres high, taking clothing to a warehouse. A road closure sends you on a diversion along an unfamiliar A-road with several railway bridges. Just after a bend you see a triangular sign showing a headroom of 4.4 metres ahead.', 3);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (301, 3, 1900, 'Before you set out you check the height of your vehicle. Where should it be shown to you?', 1),
 (302, 3, 13902, 'The sign after the bend shows a headroom of 4.4 metres. Your vehicle is 4.9 metres high. What should you do?', 2),
 (303, 3, 8900, 'A driver ahead of you has hit the railway bridge. What should be done first?', 3),
 (304, 3, 8901, 'The lorry that hit the bridge also knocked down a garden wall, and nobody is at home. When must its driver report this to the police?', 4);

-- Case study 4
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (4, 22, 'You are driving an articulated lorry through the night on the M1, carrying electrical goods. At about 02:00 the low air pressure warning light comes on and you pull onto the hard shoulder. Once the fault is repaired, you check your tyres, drive on and then need to park until morning to take your daily rest.', 4);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (401, 4, 3900, 'When the low air pressure light comes on, what should you do?', 1),
 (402, 4, 8902, 'While you wait for the repair on the hard shoulder, where should you wait?', 2),
 (403, 4, 9900, 'Before you drive on you check your tyres. What is the legal minimum tread depth?', 3),
 (404, 4, 10900, 'You need to park for the night with your load of electrical goods. Where is the safest place to park?', 4),
 (405, 4, 2902, 'You stop for your daily rest. What is the normal minimum length of that rest?', 5);

-- Case study 5
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (5, 22, 'You have just started work for a food distribution company, driving a lorry with a refrigerated trailer on multi-drop rounds. Your manager wants drivers to use less fuel. At your first drop you wait half an hour at the loading bay, and your later drops leave the trailer partly empty.', 5);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (501, 5, 14900, 'On your first day the manager asks you to show the card that proves you hold the Driver CPC. Which card is it?', 1),
 (502, 5, 11900, 'Mark two answers: Your manager asks you to use less fuel. Which of these will help?', 2),
 (503, 5, 11901, 'You wait half an hour at the loading bay. What should you do with the engine?', 3),
 (504, 5, 5901, 'After several drops the trailer is partly empty. Why might you need to move the rest of the load?', 4),
 (505, 5, 4901, 'Delays at the loading bay make you late for your last drop. What should you do?', 5);

-- Case study 6
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (6, 22, 'On a frosty winter morning you drive a loaded tipper along country lanes to a quarry. The lanes are narrow, with a long steep hill before the quarry entrance, and horse riders often use them. After tipping, you leave the quarry to go back the same way.', 6);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (601, 6, 7901, 'The lanes are icy. How much longer could your stopping distance be than on a dry road?', 1),
 (602, 6, 12902, 'On a narrow lane you come up behind two horse riders. Why must you take extra care in your tipper?', 2),
 (603, 6, 3901, 'You reach the top of the long steep hill. What should you do to avoid your brakes fading on the way down?', 3),
 (604, 6, 5902, 'Mark two answers: At the quarry you are directed to a tipping area. What should you check before you raise the body?', 4),
 (605, 6, 11902, 'As you leave the quarry, your wheels are dropping mud on the lane. What should you do?', 5);
